// The fields of a Fortran line, counted from 0.

#pragma once

#include <cstddef>

namespace mavo {

inline constexpr std::size_t kContinuationColumn = 5;  // The label stands before it.
inline constexpr std::size_t kCodeColumn = 6;

}  // namespace mavo
