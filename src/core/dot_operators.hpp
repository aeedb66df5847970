// Fortran's dot operators and constants: ".EQ.", ".TRUE.", and any that a document makes up.
//
// Tokens carry an operator's row number. The table starts with the standard ones, in the order of
// `Dot`, and grows as new names are met.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mavo {

enum class Dot : std::uint8_t {
  placeholder,  // Row 0 matches nothing, so that a row number is never 0.
  AND,
  EQ,
  EQV,
  FALSE,
  GE,
  GT,
  LE,
  LT,
  NE,
  NEQV,
  NOT,
  OR,
  TRUE,
  XOR,
};

inline constexpr std::size_t kLongestDotName = 31;

void ini_dots();

// The row of the operator with these letters, in either case; a new name is entered.
Dot dot_code(std::string_view letters);
// The same, but a new name is not entered.
std::optional<Dot> find_dot(std::string_view letters);

// An operator's letters, in upper case and without the dots.
std::string_view dot_symbol(Dot dot);

// Whether an operator's letters and closing '.' stand at `loc`. Nothing is consumed, but a new
// name is entered.
bool is_dot();

}  // namespace mavo
