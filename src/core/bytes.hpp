// Bytes and their classes.
//
// The programs are compiled with an unsigned `char`, so one type serves text and token codes
// alike. The classes are ASCII's whatever the locale; a byte from 128 up belongs to none.

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace mavo {

static_assert(std::is_unsigned_v<char>, "compile with -funsigned-char");

constexpr bool is_ascii(char c) { return c < 0x80; }
constexpr bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_letter(char c) { return is_upper(c) || is_lower(c); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_octal_digit(char c) { return c >= '0' && c <= '7'; }
constexpr bool is_hex_digit(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
constexpr bool is_alphanumeric(char c) { return is_letter(c) || is_digit(c); }
constexpr bool is_printable(char c) { return c >= ' ' && c <= '~'; }
constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }
constexpr bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// A byte of a UTF-8 character other than its first.
constexpr bool continues_character(char c) { return (c & 0xC0) == 0x80; }

constexpr char to_upper(char c) { return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char to_lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// The sets are short and mostly literals, of which a loop makes a few comparisons and no call.
constexpr bool is_one_of(char c, std::string_view set) {
  for (const char member : set) {
    if (member == c) return true;
  }
  return false;
}

// A class of bytes as a table, for the loops that pass over whole runs of them.
class ByteClass {
 public:
  constexpr explicit ByteClass(bool (*belongs)(char)) {
    for (std::size_t c = 0; c < members_.size(); ++c) members_[c] = belongs(static_cast<char>(c));
  }

  constexpr bool operator()(char c) const { return members_[c]; }

 private:
  std::array<bool, 256> members_{};
};

inline std::string uppercase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = to_upper(c);
  return result;
}

inline std::string lowercase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = to_lower(c);
  return result;
}

}  // namespace mavo
