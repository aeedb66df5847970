/*
 * Walks through the format from one '%' to the next, copying the text between and spelling one
 * value for each conversion, in order. The type of the value picks the overload of spell, and the
 * letter only refines the result within that type. Whatever needs flags, width or precision goes
 * to snprintf through laid_out.
 */
#include "core/format.hpp"

#include <algorithm>
#include <cstdio>

#include "core/bytes.hpp"

namespace mavo {
namespace {

// One conversion, such as "%-8lu".
struct Conversion {
  std::string_view layout;  // Flags, width and precision.
  char letter;
};

// Takes a conversion off the front of `text`, which follows a '%'.
Conversion take_conversion(std::string_view& text) {
  // For "-8lu" the layout is "-8" and the letter 'u'. The 'l' is dropped, because laid_out is
  // given the length that suits the real type.
  const auto is_layout = [](char c) { return is_digit(c) || is_one_of(c, "-+ #."); };
  const std::string_view layout(text.begin(), std::ranges::find_if_not(text, is_layout));
  text.remove_prefix(layout.size());
  while (text.starts_with('l')) text.remove_prefix(1);
  // A format that ends within a conversion is treated as if it had asked for a percent sign.
  if (text.empty()) return {layout, '%'};
  const char letter = text.front();
  text.remove_prefix(1);
  return {layout, letter};
}

// The C library does the layout, given a conversion that is known to suit the value.
template <class T>
std::string laid_out(std::string_view layout, const std::string& type, T value) {
  const std::string conversion = "%" + std::string(layout) + type;
  // The first call only measures. The second may write one character more than the size, since
  // snprintf adds a null, which lands on the string's own terminator.
  const int size = std::snprintf(nullptr, 0, conversion.c_str(), value);
  std::string text(static_cast<std::size_t>(size), '\0');
  std::snprintf(text.data(), text.size() + 1, conversion.c_str(), value);
  return text;
}

void spell(std::string& result, Conversion conversion, std::string_view text) {
  if (conversion.layout.empty()) {
    result += text;
  } else {
    // The view need not end in a null, which "%s" requires, so it is copied into a string first.
    result += laid_out(conversion.layout, "s", std::string(text).c_str());
  }
}

void spell(std::string& result, Conversion conversion, std::int64_t number) {
  if (conversion.letter == 'c') {
    const auto c = static_cast<char>(number);
    // Going through the text overload appends the character directly when there is no layout, so
    // even a null character is kept.
    spell(result, conversion, std::string_view(&c, 1));
  } else if (is_one_of(conversion.letter, "oxX")) {
    // These letters need an unsigned argument: -1 under "%x" gives sixteen 'f's.
    result += laid_out(conversion.layout, {'l', 'l', conversion.letter},
                       static_cast<unsigned long long>(number));
  } else if (conversion.layout.empty()) {
    result += std::to_string(number);
  } else {
    result += laid_out(conversion.layout, "lld", static_cast<long long>(number));
  }
}

void spell(std::string& result, Conversion conversion, double number) {
  // A letter that does not suit a double, such as 'd', is replaced by 'g'.
  const char letter = is_one_of(conversion.letter, "eEfgG") ? conversion.letter : 'g';
  result += laid_out(conversion.layout, {letter}, number);
}

}  // namespace

std::string format_values(Format format, std::span<const FormatValue> values) {
  std::string result;
  std::string_view text = format.text();
  for (std::size_t percent; (percent = text.find('%')) != std::string_view::npos;) {
    result += text.substr(0, percent);
    text.remove_prefix(percent + 1);
    const Conversion conversion = take_conversion(text);
    // "%%" uses up no value. A conversion for which no value is left is reduced to a bare '%', and
    // values left over at the end are ignored.
    if (conversion.letter == '%' || values.empty()) {
      result += '%';
      continue;
    }
    std::visit([&](auto value) { spell(result, conversion, value); }, values[0].value);
    values = values.subspan(1);
  }
  result += text;
  return result;
}

}  // namespace mavo
