// The small questions that the macro processor asks of token texts.

#pragma once

#include <optional>
#include <string_view>

#include "core/names.hpp"
#include "extractor/tokens.hpp"

namespace mavo {

// Removes the one-byte token `byte` from the front of `text`, if it is there.
inline bool take_if(std::string_view& text, char byte) {
  if (!text.starts_with(byte)) return false;
  text.remove_prefix(1);
  return true;
}

// `text` from its first token that is not a blank or a tab.
inline std::string_view skip_blanks(std::string_view text) {
  while (take_if(text, ' ') || take_if(text, tok::kTab)) {
  }
  return text;
}

// The name of the identifier that `text` begins with, if it does.
inline std::optional<NameNumber> leading_identifier(std::string_view text) {
  if (!at_identifier(text)) return std::nullopt;
  return first_token(text).name();
}

// The string or constant that `text` begins with, if it does.
inline std::optional<Token> leading_literal(std::string_view text, char delimiter) {
  if (!text.starts_with(delimiter)) return std::nullopt;
  return first_unit(text);
}

// The first digit of the constant that `text` begins with, if it does. The predefined macros use
// such digits to choose among the uses of a built-in function.
inline std::optional<char> leading_digit(std::string_view text) {
  if (!take_if(text, tok::kConstant) || text.empty()) return std::nullopt;
  return text.front();
}

// Whether the last token of `text` is the one-byte token `byte`. Its last byte alone does not
// tell, for that may be the end of a longer token.
inline bool ends_with_token(std::string_view text, char byte) {
  if (!text.ends_with(byte)) return false;
  while (text.size() > 1) take_token(text);
  return !text.empty();
}

// Whether `c` may delimit a string in some language.
constexpr bool is_quote(char c) { return c == '"' || c == '\''; }

// A string holds the quotes that the author wrote; verbatim text and kept comments have none.
inline bool begins_with_quote(Token string) {
  return string.contents().size() >= 2 && is_quote(string.contents().front());
}
inline bool ends_with_quote(Token string) {
  const std::string_view contents = string.contents();
  return contents.size() >= 2 && is_quote(contents.back()) &&
         ends_with_token(contents, contents.back());
}

// The contents of a string without its quotes, if it has them.
inline std::string_view between_quotes(Token string) {
  std::string_view contents = string.contents();
  if (begins_with_quote(string)) contents.remove_prefix(1);
  if (ends_with_quote(string)) contents.remove_suffix(1);
  return contents;
}

}  // namespace mavo
