// One option word, read from left to right.
//
// An option is a hyphen, a letter, and whatever that letter asks for. A second hyphen makes the
// doubled form, which reverses a switch.

#pragma once

#include <cstdint>
#include <string_view>

#include "core/fields.hpp"

namespace mavo {

class Option {
 public:
  // `word` begins with a hyphen. Reading starts at the letter.
  explicit Option(std::string_view word)
      : word_(word), doubled_(word.starts_with("--")), rest_(word.substr(doubled_ ? 2 : 1)) {}

  std::string_view word() const { return word_; }
  // The word with a single hyphen.
  std::string_view plain_form() const { return word_.substr(doubled_ ? 1 : 0); }
  bool doubled() const { return doubled_; }

  // The new value of a switch that the option turns on, and of one that it turns off.
  bool on() const { return !doubled_; }
  bool off() const { return doubled_; }

  std::string_view rest() const { return rest_; }
  bool at_end() const { return rest_.empty(); }
  // The next character; '\0' at the end of the word.
  char peek() const { return at_end() ? '\0' : rest_.front(); }
  char take();
  // Takes the next character if it is `c`.
  bool skip(char c);
  // Takes a run of `c`, and tells whether there was one.
  bool skip_all(char c);
  std::string_view take_while(bool (*wanted)(char));
  std::int64_t take_digits() { return mavo::take_digits(rest_); }
  std::int32_t take_integer() { return mavo::take_integer(rest_); }
  double take_real();

  // Warns if the option has the doubled form. It is to be carried out all the same.
  void cant_negate() const;
  // Warns that there is no such option.
  void bad_option() const;

 private:
  std::string_view word_;
  bool doubled_;
  std::string_view rest_;
};

}  // namespace mavo
