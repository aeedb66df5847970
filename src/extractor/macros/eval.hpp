// The value of an expression, given as tokens whose macros have been expanded already.

#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "core/names.hpp"

namespace mavo {

// An identifier that stands for no number. With name 0, an expression that has an error.
struct Unresolved {
  NameNumber name = 0;
};

using Value = std::variant<std::int32_t, double, Unresolved>;

inline bool is_number(const Value& value) { return !std::holds_alternative<Unresolved>(value); }

// A number of either type as a double, which holds every integer exactly.
double as_double(const Value& number);

// Errors in the expression are reported unless this is turned off.
inline bool eval_msgs = true;

Value evaluate(std::string_view expression);

// The value as a truth value, or as an integer. One that is no number is reported, and is 0.
bool eval(std::string_view expression);
std::int32_t neval(std::string_view expression);

}  // namespace mavo
