// Random Ratfor programs whose statements name their lines.

#pragma once

#include <cstdint>

#include "support/named_lines.hpp"

namespace mavo::test {

// The same seed gives the same program with either kind of call.
NamedDocument random_ratfor(std::uint32_t seed, Calls calls);

}  // namespace mavo::test
