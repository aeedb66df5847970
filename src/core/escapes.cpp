/*
 * Translates backslash escapes in both directions. Reading shortens the caller's view by what it
 * used, so repeated calls walk through a text; writing builds a new string.
 */
#include "core/escapes.hpp"

#include <cstddef>

#include "core/bytes.hpp"
#include "core/format.hpp"

namespace mavo {
namespace {

// The letters that stand for control characters, and those characters.
constexpr std::string_view kEscapeLetters = "abfnrtv";
// Matches kEscapeLetters position by position: 'n' is at index 3 in one and the newline at index 3
// in the other. Both directions rely on this.
constexpr std::string_view kControlCharacters = "\a\b\f\n\r\t\v";

// Stops at the first character that is no digit of the base, or after `most_digits`. Octal "101"
// goes through 1 and 8 to 65, which is 'A'.
char take_code(std::string_view& text, int base, bool (*is_valid)(char), int most_digits) {
  int code = 0;
  for (; most_digits > 0 && !text.empty() && is_valid(text.front()); --most_digits) {
    code = code * base + ctoi(text.front());
    text.remove_prefix(1);
  }
  return static_cast<char>(code);
}

}  // namespace

char esc_char(std::string_view& text) {
  if (text.empty()) return '\\';
  const char c = text.front();
  if (is_octal_digit(c)) return take_code(text, 8, is_octal_digit, 3);

  // An octal digit was left in place above because it belongs to the number; any other character
  // is used up here.
  text.remove_prefix(1);
  if (c == 'x' && !text.empty() && is_hex_digit(text.front())) {
    return take_code(text, 16, is_hex_digit, 2);
  }
  // An 'x' with no hexadecimal digit after it also gets here and, like any unlisted character,
  // stands for itself.
  const std::size_t letter = kEscapeLetters.find(c);
  return letter == std::string_view::npos ? c : kControlCharacters[letter];
}

int ctoi(char digit) {
  if (is_digit(digit)) return digit - '0';
  return is_hex_digit(digit) ? to_lower(digit) - 'a' + 10 : 0;
}

std::string escaped(std::string_view text) {
  std::string result;
  for (char c : text) {
    if (c == '\\') {
      result += "\\\\";
    } else if (is_printable(c)) {
      result += c;
    } else if (is_one_of(c, kControlCharacters)) {
      result += {'\\', kEscapeLetters[kControlCharacters.find(c)]};
    } else {
      result += nsprintf("\\%o", c);
    }
  }
  return result;
}

}  // namespace mavo
