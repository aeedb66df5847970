#include "extractor/scan/spacing.hpp"

#include <string_view>

namespace mavo {
namespace {

// The first character of an operator; any other code stands for itself.
char first_character(char token) {
  switch (token) {
    case tok::kIncrement: return '+';
    case tok::kDecrement:
    case tok::kArrow: return '-';
    case tok::kAnd: return '&';
    case tok::kOr: return '|';
    case tok::kShiftLeft:
    case tok::kLessEqual: return '<';
    case tok::kShiftRight:
    case tok::kGreaterEqual: return '>';
    case tok::kEqual: return '=';
    case tok::kScope: return ':';
    case tok::kPaste: return '#';
    case tok::kEllipsis: return '.';
    default: return token;
  }
}

// The characters that would make a longer token, a digraph or a comment of this operator.
std::string_view extensions_of(char token) {
  switch (token) {
    case '+': return "+=";
    case '-': return "-=>";
    case '/': return "/*=";
    case '%': return "=>:";
    case '&': return "&=";
    case '|': return "|=";
    case '<': return "<=:%";
    case '>': return params.language == Language::cpp ? "" : ">=";  // C++ gets a blank anyway.
    case ':': return ":>";
    case '#': return "#";
    case tok::kLessEqual: return ">";
    case tok::kArrow: return "*";
    case '*':
    case '^':
    case '!':
    case tok::kShiftLeft:
    case tok::kShiftRight: return "=";
    default: return "";
  }
}

bool is_word_token(char token) { return token == code::kIdentifier || token == tok::kConstant; }

// The radix of z'FF', or the kind of ascii_'text'.
bool is_constant_prefix(std::string_view word) {
  return word.ends_with('_') || (word.size() == 1 && is_one_of(word.front(), "bozBOZ"));
}

// Whether a word written right after this character would take it in.
bool ends_word(char c) { return is_identifier_character(c) || !is_ascii(c); }

}  // namespace

bool Spacing::would_fuse(char next) const {
  const char first = first_character(next);
  switch (last_) {
    case tok::kConstant:
      return first == '.' || (is_one_of(last_character_, "eEpP") && is_one_of(first, "+-"));
    // A verbatim text may end in a word or an operator; in C++ a word right after a literal is its
    // suffix.
    case tok::kString:
      if (last_form_ == Form::verbatim) {
        return is_word_token(next) ? ends_word(last_character_)
                                   : is_one_of(first, extensions_of(last_character_));
      }
      return params.language == Language::cpp && last_form_ == Form::quoted && is_word_token(next);
    case code::kIdentifier: return scanner.preprocessing && next == '(';  // #define A/**/(1)
    default: return is_one_of(first, extensions_of(last_));
  }
}

// A line that begins with '&' goes on exactly where the last one stopped, even inside a word.
std::optional<char> Spacing::fortran_separator(const Lexeme& next) {
  const bool is_word = next.code == code::kIdentifier || next.code == tok::kConstant;
  std::optional<char> separator;
  if (may_prefix_ && next.form == Form::quoted && !next.spaced) separator = tok::kJoin;
  if (free_Fortran && is_word && last_ == '&' && open_word_ && (word_ended_ || next.spaced))
    separator = ' ';
  if (free_Fortran && is_word && last_form_ == Form::verbatim && next.spaced &&
      ends_word(last_character_))
    separator = ' ';

  may_prefix_ = is_word && is_constant_prefix(next.text);
  if (next.code == '&' && last_ != tok::kNewline && last_form_ != Form::comment)
    word_ended_ = next.spaced;
  if (next.code != '&' && next.code != tok::kNewline && next.form != Form::comment)
    open_word_ = is_word;
  return separator;
}

std::optional<char> Spacing::separator_before(const Lexeme& next) {
  std::optional<char> separator;
  if (is_c_like(params.language) && !keeps_blanks()) {
    const bool opens_comment = next.form == Form::comment;
    if (last_form_ == Form::prefix) {
      separator = tok::kJoin;
    } else if (next.spaced && would_fuse(opens_comment ? '/' : next.code)) {
      separator = ' ';
    } else if (!next.spaced && scanner.preprocessing && last_ == code::kIdentifier &&
               next.code == tok::kConstant) {
      separator = tok::kJoin;  // #include <lib5.1/api.h>
    }
  } else if (is_fortran(params.language) && !keeps_blanks()) {
    separator = fortran_separator(next);
  }
  last_ = next.code;
  last_form_ = next.form;
  if (next.code == tok::kConstant || next.form == Form::verbatim)
    last_character_ = next.text.empty() ? '\0' : next.text.back();
  return separator;
}

}  // namespace mavo
