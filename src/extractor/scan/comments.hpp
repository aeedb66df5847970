// Comments in code: finding them, passing over them, and keeping them for the output.

#pragma once

#include <cstddef>
#include <optional>

#include "extractor/scan/scanner.hpp"

namespace mavo {

struct CommentOpener {
  std::size_t length;
  bool is_long;  // The comment ends at "*/" only, not with its line.
};

// Whether a comment of any language can begin with this character.
constexpr bool may_open_comment(char c) {
  return c == '/' || c == '!' || c == kShortComment || c == kLongComment;
}

// The opener at `loc`, if a comment of the current language begins there.
std::optional<CommentOpener> comment_at_loc();

// The same after "@", where "//" opens a comment in every language.
std::optional<CommentOpener> forced_comment_at_loc();

// Reads the comment that begins at `loc`. It becomes a string if `keep` is set, except inside an
// internal macro. Otherwise it gives nothing, or a line end when it goes on in the next line.
Lexeme read_comment(CommentOpener opener, bool keep);

// Passes over the next line of a comment that continues.
Lexeme skip_continued_comment();

}  // namespace mavo
