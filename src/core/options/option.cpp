/*
 * Reads an option by shortening `rest_` from the front, while `word_` stays whole for the
 * messages.
 */
#include "core/options/option.hpp"

#include <algorithm>
#include <charconv>

#include "core/messages.hpp"

namespace mavo {

char Option::take() {
  const char c = peek();
  if (!at_end()) rest_.remove_prefix(1);
  return c;
}

bool Option::skip(char c) {
  if (!rest_.starts_with(c)) return false;
  rest_.remove_prefix(1);
  return true;
}

bool Option::skip_all(char c) {
  const bool found = rest_.starts_with(c);
  // When nothing but `c` is left the search gives npos, which `min` cuts down to the remaining
  // length.
  rest_.remove_prefix(std::min(rest_.find_first_not_of(c), rest_.size()));
  return found;
}

std::string_view Option::take_while(bool (*wanted)(char)) {
  const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, wanted));
  rest_.remove_prefix(taken.size());
  return taken;
}

double Option::take_real() {
  skip('+');
  double value = 0;
  const char* const end = rest_.data() + rest_.size();
  // `from_chars` accepts no leading '+', hence the skip. Without a number it stops where it began,
  // and the value stays 0.
  rest_ = {std::from_chars(rest_.data(), end, value).ptr, end};
  return value;
}

void Option::cant_negate() const {
  if (doubled_) warn("! Can't negate option \"%s\"'; ignoring extra hyphen.\n", plain_form());
}

void Option::bad_option() const { warn("! Unknown option \"%s\" ignored.\n", word_); }

}  // namespace mavo
