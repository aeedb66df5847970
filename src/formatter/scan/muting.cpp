#include "formatter/scan/muting.hpp"

#include <cstddef>

#include "core/input/state.hpp"

namespace mavo {

namespace {

// The include level at which output was switched off.
std::size_t muted_at_depth = 0;

}  // namespace

void toggle_muting() {
  if (output_on) muted_at_depth = incl_depth;
  output_on = !output_on && incl_depth <= muted_at_depth;
}

}  // namespace mavo
