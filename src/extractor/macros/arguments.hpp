// The arguments of a macro call.
//
// A comma separates arguments unless it stands inside parentheses or brackets, between backquotes
// or after a '#'. Strings are single units, so nothing in them counts.

#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/names.hpp"

namespace mavo {

// The arguments as they were written, not expanded. There are as many empty ones after the last
// as anyone cares to ask for.
class Arguments {
 public:
  explicit Arguments(std::span<const std::string_view> list) : list_(list) {}

  std::size_t count() const { return list_.size(); }
  std::string_view operator[](std::size_t index) const {
    return index < count() ? list_[index] : std::string_view();
  }

  // The arguments from `first` on.
  std::span<const std::string_view> from(std::size_t first) const {
    return list_.subspan(first < count() ? first : count());
  }

 private:
  std::span<const std::string_view> list_;
};

// Reads the limit on the number of arguments.
void ini_arguments();

// Moves the argument list that `unread` begins with, if it does, to the end of the macro buffer.
// `name` is the macro that is called.
void args_to_macrobuf(NameNumber name, std::string_view& unread);

// Removes the argument list, if any, from the front of `text`, which lies in the macro buffer, and
// splits it into `list`. The marks that protect commas are erased on the way.
void get_margs0(NameNumber name, std::string_view& text, std::vector<std::string_view>& list);

// Reports a call of a built-in function that has other than `expected` arguments.
void chk_args(std::string_view function, std::size_t expected, Arguments args);

// Whether the argument of a built-in function begins with a string or a constant; reports if not.
bool expect_literal(std::string_view function, std::string_view argument);

}  // namespace mavo
