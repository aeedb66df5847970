/*
 * Converts numbers and character constants taken as source text into values or replacement tokens.
 * Number conversions first drop the base prefix in digits_of, then either accumulate a value or
 * rewrite the text in decimal.
 */
#include "extractor/constants.hpp"

#include <algorithm>
#include <charconv>

#include "core/bytes.hpp"
#include "core/escapes.hpp"
#include "extractor/errors.hpp"
#include "extractor/tokens.hpp"

namespace mavo {
namespace {

// A number without the characters that tell its base.
std::string_view digits_of(std::string_view number, int base) {
  // Octal has a one-character prefix, "0", the other bases two; the clamp keeps substr from
  // throwing on a shorter number.
  const std::size_t prefix = base == 8 ? 1 : 2;
  return number.substr(std::min(prefix, number.size()));
}

std::uint32_t value_of(std::string_view number, int base) {
  std::uint32_t value = 0;
  for (const char c : digits_of(number, base)) {
    // The hex test comes first, so ctoi sees nothing but digits. "0x1F" gives 1 * 16 + 15 = 31.
    if (!is_hex_digit(c) || ctoi(c) >= base) break;
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(ctoi(c));
  }
  return value;
}

}  // namespace

std::uint32_t xtoi(std::string_view number) { return value_of(number, 16); }
std::uint32_t otoi(std::string_view number) { return value_of(number, 8); }
std::uint32_t btoi(std::string_view number) { return value_of(number, 2); }

std::string in_decimal(std::string_view number, int base) {
  const std::string_view digits = digits_of(number, base);
  const char* const end = digits.data() + digits.size();
  std::uint64_t value = 0;
  const auto [suffix, error] = std::from_chars(digits.data(), end, value, base);
  // Besides overflow, this catches a bare "0" in base 8, which has no digits left after its
  // prefix. Otherwise "017L" becomes "15L".
  if (error != std::errc()) return std::string(number);
  return std::to_string(value).append(suffix, end);
}

std::string constant_token(std::int64_t value) {
  return tok::kConstant + std::to_string(value) + tok::kConstant;
}

char rdc_char_constant(std::string_view quoted) {
  const auto at = [quoted](std::size_t i) { return i < quoted.size() ? quoted[i] : '\0'; };
  char c = at(1);
  // Index where the closing quote must stand: 3 after an escape, so '\012' is reported because '1'
  // is found there.
  const std::size_t end = c == '\\' ? 3 : 2;
  if (c == '\\') {
    const char letter = at(2);
    if (is_one_of(letter, "\"'?\\abfnrtv0")) {
      std::string_view escape(&letter, 1);
      c = esc_char(escape);
    } else {
      scan_error("Invalid escape sequence '\\%c' in Ratfor character constant; null assumed",
                 letter);
      c = '\0';
    }
  }
  if (at(end) != '\'')
    scan_error("Ratfor character constant longer than one byte; extra characters ignored");
  return c;
}

}  // namespace mavo
