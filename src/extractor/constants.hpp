// Constants that the output language cannot take as the author wrote them.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mavo {

// The value, modulo 2^32, of a number written "0x1F", "017" or "0b101". The first character that
// is no digit of the base ends it.
std::uint32_t xtoi(std::string_view number);
std::uint32_t otoi(std::string_view number);
std::uint32_t btoi(std::string_view number);

// A number in one of these three bases, rewritten in decimal with the same suffix. One that is too
// large for any integer type is left for the compiler to complain of.
std::string in_decimal(std::string_view number, int base);

// A constant token with that value.
std::string constant_token(std::int64_t value);

// The code of a Ratfor character constant, given with its quotes.
char rdc_char_constant(std::string_view quoted);

}  // namespace mavo
