// Random documents of fixed-form Fortran whose statements name their lines.

#pragma once

#include <cstdint>

#include "support/named_lines.hpp"

namespace mavo::test {

// The same seed gives the same document with either kind of call.
NamedDocument random_fixed_form(std::uint32_t seed, Calls calls);

}  // namespace mavo::test
