// The expression evaluator: C's operators and Fortran's dot operators, a power and "defined", on
// 32-bit integers that wrap around and on doubles.
//
// The tokens become a list of operands and operators. A ')' or the end reduces the innermost open
// list to one operand: first the unary operators, then the binary ones by their precedence, each
// level from the left. Parentheses cost no recursion, so they may nest as deep as the text is long.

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

// The macros of `expression` must have been expanded already.
Value evaluate(std::string_view expression);

// The value as a truth value, or as an integer. One that is no number is reported, and is 0.
bool eval(std::string_view expression);
std::int32_t neval(std::string_view expression);

}  // namespace mavo
