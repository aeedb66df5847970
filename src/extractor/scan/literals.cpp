#include "extractor/scan/literals.hpp"

#include "core/control_codes.hpp"
#include "extractor/constants.hpp"

namespace mavo {
namespace {

// Removes the character that the text of a string begins with: all of its bytes, each of which
// beyond ASCII is a token of its own.
void drop_character(std::string_view& text) {
  const bool is_wide = text.size() > 1 && text[0] == tok::kRawByte && !is_ascii(text[1]);
  take_token(text);
  while (is_wide && text.size() > 1 && text[0] == tok::kRawByte && continues_character(text[1]))
    text.remove_prefix(2);
}

// Even inside a string "@@" stands for '@', and most other commands are dropped. TeX, where '@' is
// often a letter, keeps them.
void copy_contents(TokenStore& store, std::string_view text) {
  // The text holds no token that could have '@' as a later byte.
  for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@')) {
    store.append(text.substr(0, at));
    text.remove_prefix(at + 1);
    if (text.empty()) return store.append('@');

    const char command = ccode[text.front()];
    const bool kept = params.language == Language::tex || is_language_command(command);
    if (command == '@' || kept) store.append('@');
    if (command == '@' || !kept) drop_character(text);
  }
  store.append(text);
}

void copy_string(TokenStore& store, char delimiter, std::string_view text) {
  store.append(delimiter);
  copy_contents(store, text);
  store.append(delimiter);
}

// The base of a number that the current language could not read; otherwise 0.
int foreign_base(Form form) {
  if (params.language == Language::verbatim) return 0;
  if (form == Form::binary) return 2;
  if (is_c_like(params.language)) return 0;
  if (form == Form::hexadecimal) return 16;
  return form == Form::octal ? 8 : 0;
}

// In Ratfor, as in C, 'a' is a number and "a" a string; the latter gets Fortran's quotes.
void store_ratfor_string(TokenStore& store, std::string_view text) {
  if (text.starts_with('\'')) return store.append(constant_token(rdc_char_constant(as_text(text))));

  text.remove_prefix(1);
  if (text.ends_with('"')) text.remove_suffix(1);
  copy_string(store, tok::kString, '\'' + std::string(text) + '\'');
}

}  // namespace

void store_literal(TokenStore& store, const Lexeme& literal) {
  if (literal.form == Form::quoted && translating_ratfor() && !params.in_format) {
    store_ratfor_string(store, literal.text);
  } else if (const int base = foreign_base(literal.form)) {
    copy_string(store, tok::kConstant, in_decimal(literal.text, base));
  } else {
    copy_string(store, literal.code, literal.text);
  }
}

}  // namespace mavo
