// Words and numbers out of a plain text, such as an option or a style value.

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace mavo {

// The words of `text`, which white space separates.
std::vector<std::string_view> words_of(std::string_view text);

// Take a decimal number off the front of `text`: digits only, or with an optional sign. No digits
// are 0, and a number too large for the result is the nearest that fits.
std::int64_t take_digits(std::string_view& text);
std::int32_t take_integer(std::string_view& text);

}  // namespace mavo
