#include "formatter/scan/muting.hpp"

#include <cstddef>

#include "core/input/state.hpp"

namespace mavo {

void toggle_muting() {
  static std::size_t muted_at_depth = 0;
  if (output_on) muted_at_depth = incl_depth;
  output_on = !output_on && incl_depth <= muted_at_depth;
}

}  // namespace mavo
