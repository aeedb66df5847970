/*
 * Turns quoted text into tokens for character codes, choosing the form by quote and language. A
 * single quote leads to one numeric constant; other text becomes a string of octal escapes in
 * C-like languages and a call to a conversion function elsewhere.
 */
#include "extractor/macros/ascii.hpp"

#include "core/escapes.hpp"
#include "core/names.hpp"
#include "core/params.hpp"
#include "core/style/parameters.hpp"
#include "extractor/constants.hpp"
#include "extractor/errors.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/tokens.hpp"

namespace mavo {
namespace {

std::string delimited(char delimiter, std::string_view contents) {
  return delimiter + std::string(contents) + delimiter;
}

// What stands between the quotes; the closing one may be missing.
std::string_view unquoted(std::string_view quoted) {
  if (quoted.empty()) return quoted;
  const char quote = quoted.front();
  quoted.remove_prefix(1);
  // A lone quote is already empty here, so it is not stripped twice.
  if (quoted.ends_with(quote)) quoted.remove_suffix(1);
  return quoted;
}

// Gives a null character at the end of the text, so an empty constant between single quotes yields
// code 0.
char take_character(std::string_view& text) {
  if (text.empty()) return '\0';
  const char c = text.front();
  text.remove_prefix(1);
  return c;
}

// Takes the next character of an ASCII constant, however it is written.
char take_ascii(std::string_view& text) {
  const char c = take_character(text);
  if (c == '\\') return esc_char(text);
  if (c == '@') {
    if (text.starts_with('@')) return take_character(text);
    scan_error("Should use double @ within ASCII constant");
  }
  return c;
}

std::string character_code(std::string_view characters) {
  std::string_view rest = characters;
  const char c = take_ascii(rest);
  // Surplus characters are reported, but the code of the first is still returned.
  if (!rest.empty()) {
    macro_err(Chain::shown,
              "! $A('%c') requires just one character between the single quotes; "
              "did you mean $A(\"%s\")?",
              characters.front(), characters);
  }
  if (!is_c_like(params.language)) return constant_token(c);
  // In C-like languages 'A', code 65, becomes the constant 0101.
  return delimited(tok::kConstant, nsprintf("0%o", c));
}

// "AB" becomes "\101\102", with the digits of each escape marked as a constant token. The loop
// ends because take_ascii consumes at least one character per turn.
std::string octal_string(std::string_view characters) {
  std::string result = "\"";
  while (!characters.empty())
    result += '\\' + delimited(tok::kConstant, nsprintf("%o", take_ascii(characters)));
  return result + '"';
}

std::string conversion_call(std::string_view characters) {
  const char quote = is_ratfor(params.language) ? '"' : '\'';
  std::string argument;
  // An apostrophe is doubled when it is also the delimiter, so don't is passed as 'don''t';
  // Ratfor's double quotes leave it single.
  for (const char c : characters) argument.append(c == '\'' && c == quote ? 2 : 1, c);

  std::string call(identifier_token(id_lookup(t_style.ASCII_fcn).number));
  return call + '(' + delimited(tok::kString, delimited(quote, as_tokens(argument))) + ')';
}

}  // namespace

std::string cp_ASCII(std::string_view quoted) {
  const std::string_view characters = unquoted(quoted);
  if (quoted.starts_with('\'')) return character_code(characters);
  return is_c_like(params.language) ? octal_string(characters) : conversion_call(characters);
}

}  // namespace mavo
