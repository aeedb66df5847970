// The code part of a section.

#pragma once

namespace mavo {

// Typesets the code part that begins with `next_control`, if there is one. The first part of a
// named module is followed by footnotes on its other parts and its uses.
void trns_code();

}  // namespace mavo
