// White space is not stored, and the writer puts a blank only between two words. That is not
// always enough (a - -b), and sometimes too much (L"x", z'FF').

#pragma once

#include <optional>

#include "extractor/scan/scanner.hpp"

namespace mavo {

// Follows the results of one text and tells where the output would not be the author's tokens.
class Spacing {
 public:
  // The blank or join token that must come before `next`, if any.
  std::optional<char> separator_before(const Lexeme& next);

 private:
  bool would_fuse(char next) const;
  std::optional<char> fortran_separator(const Lexeme& next);

  char last_ = code::kIgnore;
  char last_character_ = '\0';  // Of a constant or a verbatim text.
  Form last_form_ = Form::as_written;
  bool may_prefix_ = false;  // Fortran: the last word could be the start of a constant.
  bool open_word_ = false;   // Fortran: a word was the last code, but for '&' and line ends...
  bool word_ended_ = false;  // ...and white space followed it.
};

}  // namespace mavo
