/*
 * Turns the document's constants into numbers or into tokens that the current language can read. A
 * number goes either through one digit loop that yields 32 bits, or through in_decimal(), which
 * yields text and keeps a suffix. For an ASCII constant the opening quote and then the language
 * decide the form: a single code, a string of octal escapes, or a call of the function named in
 * t_style. The character helpers shorten the view they are given, so each call goes on where the
 * last one stopped.
 */
#include "extractor/scan/constants.hpp"

#include <charconv>

#include "core/escapes.hpp"
#include "core/style/parameters.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/scan/scanner.hpp"

namespace mavo {
namespace {

// A number without the characters that tell its base.
std::string_view digits_of(std::string_view number, int base) {
  // An octal number has one character before its digits, the others two, as in 0x; the minimum
  // keeps substr() from throwing on a shorter text.
  const std::size_t prefix = base == 8 ? 1 : 2;
  return number.substr(std::min(prefix, number.size()));
}

// Stops at the first character that is no digit of the base, so a suffix is ignored: 017 in base 8
// gives 1 * 8 + 7 = 15. A value beyond 32 bits wraps around.
std::uint32_t value_of(std::string_view number, int base) {
  std::uint32_t value = 0;
  for (const char c : digits_of(number, base)) {
    if (!is_hex_digit(c) || ctoi(c) >= base) break;
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(ctoi(c));
  }
  return value;
}

std::string delimited(char delimiter, std::string_view contents) {
  return delimiter + std::string(contents) + delimiter;
}

// What stands between the quotes; the closing one may be missing.
std::string_view unquoted(std::string_view quoted) {
  if (quoted.empty()) return quoted;
  const char quote = quoted.front();
  quoted.remove_prefix(1);
  if (quoted.ends_with(quote)) quoted.remove_suffix(1);
  return quoted;
}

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
    // A doubled @ counts as one character; a single one is reported but still taken.
    if (text.starts_with('@')) return take_character(text);
    scan_error("Should use double @ within ASCII constant");
  }
  return c;
}

std::string character_code(std::string_view characters) {
  std::string_view rest = characters;
  const char c = take_ascii(rest);
  if (!rest.empty()) {
    macro_err(Chain::shown,
              "! $A('%c') requires just one character between the single quotes; "
              "did you mean $A(\"%s\")?",
              characters.front(), characters);
  }
  // The letter A gives 65 here and 0101 in a C-like language; empty quotes give code 0.
  if (!is_c_like(params.language)) return constant_token(c);
  return delimited(tok::kConstant, nsprintf("0%o", c));
}

std::string octal_string(std::string_view characters) {
  std::string result = "\"";
  while (!characters.empty())
    result += '\\' + delimited(tok::kConstant, nsprintf("%o", take_ascii(characters)));
  return result + '"';
}

std::string conversion_call(std::string_view characters) {
  const char quote = is_ratfor(params.language) ? '"' : '\'';
  std::string argument;
  // An apostrophe is doubled only where apostrophes also delimit the argument: it's becomes
  // 'it''s', but "it's" in Ratfor.
  for (const char c : characters) argument.append(c == '\'' && c == quote ? 2 : 1, c);

  std::string call(identifier_token(id_lookup(t_style.ASCII_fcn).number));
  return call + '(' + delimited(tok::kString, delimited(quote, as_tokens(argument))) + ')';
}

}  // namespace

std::uint32_t xtoi(std::string_view number) { return value_of(number, 16); }
std::uint32_t otoi(std::string_view number) { return value_of(number, 8); }
std::uint32_t btoi(std::string_view number) { return value_of(number, 2); }

// 0x1FL becomes 31L. Without any digit, or beyond 64 bits, the number comes back as it was
// written.
std::string in_decimal(std::string_view number, int base) {
  const std::string_view digits = digits_of(number, base);
  const char* const end = digits.data() + digits.size();
  std::uint64_t value = 0;
  const auto [suffix, error] = std::from_chars(digits.data(), end, value, base);
  if (error != std::errc()) return std::string(number);
  return std::to_string(value).append(suffix, end);
}

std::string constant_token(std::int64_t value) {
  return delimited(tok::kConstant, std::to_string(value));
}

char rdc_char_constant(std::string_view quoted) {
  take_character(quoted);
  char c = take_character(quoted);
  if (c == '\\') {
    const char letter = take_character(quoted);
    if (is_one_of(letter, "\"'?\\abfnrtv0")) {
      // The view holds just one letter, so esc_char() cannot read on: in '\012' the 1 and the 2
      // are left over and reported below.
      std::string_view escape(&letter, 1);
      c = esc_char(escape);
    } else {
      scan_error("Invalid escape sequence '\\%c' in Ratfor character constant; null assumed",
                 letter);
      c = '\0';
    }
  }
  if (!quoted.starts_with('\''))
    scan_error("Ratfor character constant longer than one byte; extra characters ignored");
  return c;
}

std::string cp_ASCII(std::string_view quoted) {
  const std::string_view characters = unquoted(quoted);
  if (quoted.starts_with('\'')) return character_code(characters);
  return is_c_like(params.language) ? octal_string(characters) : conversion_call(characters);
}

}  // namespace mavo
