/*
 * Splits text into words and reads decimal numbers from its front, shortening the caller's view
 * past what was read.
 */
#include "core/fields.hpp"

#include <algorithm>
#include <limits>

#include "core/bytes.hpp"

namespace mavo {

// The words are views into `text`, so its characters must outlive them.
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  auto start = std::find_if_not(text.begin(), text.end(), is_space);
  while (start != text.end()) {
    const auto end = std::find_if(start, text.end(), is_space);
    words.emplace_back(start, end);
    start = std::find_if_not(end, text.end(), is_space);
  }
  return words;
}

std::int64_t take_digits(std::string_view& text) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (; !text.empty() && is_digit(text.front()); text.remove_prefix(1)) {
    const int digit = text.front() - '0';
    // The limit is tested before multiplying, so the sum cannot overflow. Once at the limit the
    // value stays there, while the remaining digits are still consumed.
    value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
  }
  return value;
}

std::int32_t take_integer(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // The size is capped before the sign is applied, so the negation cannot overflow.
  const auto size = static_cast<std::int32_t>(
      std::min<std::int64_t>(take_digits(text), std::numeric_limits<std::int32_t>::max()));
  return negative ? -size : size;
}

}  // namespace mavo
