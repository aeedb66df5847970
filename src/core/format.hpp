// Formatted text in printf's notation, made safe by types.
//
// A format must be known at compile time, so text from a document can never become one, and each
// value carries its own type, so no conversion can misread it.

#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace mavo {

class Format {
 public:
  consteval Format(const char* text) : text_(text) {}
  consteval Format(std::string_view text) : text_(text) {}
  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

// %s takes any text; %c, %d, %i, %u, %o, %x and %X any integer or character; %e, %f and %g a
// double. Flags, width and precision work as in printf; length modifiers are not needed.
struct FormatValue {
  FormatValue(std::string_view text) : value(text) {}
  FormatValue(const std::string& text) : value(std::string_view(text)) {}
  FormatValue(const char* text) : value(std::string_view(text)) {}
  FormatValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatValue(double number) : value(number) {}

  std::variant<std::string_view, std::int64_t, double> value;
};

std::string format_values(Format format, std::span<const FormatValue> values);

template <class... Values>
std::string nsprintf(Format format, const Values&... values) {
  const std::array<FormatValue, sizeof...(Values)> list{FormatValue(values)...};
  return format_values(format, list);
}

}  // namespace mavo
