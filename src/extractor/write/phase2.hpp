// Pass two: writing the code files.

#pragma once

namespace mavo {

// Writes the outer definitions and then the unnamed module.
void phase2();

}  // namespace mavo
