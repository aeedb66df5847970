// Pass two writes the code files: first the outer definitions, then the unnamed module with all
// the modules that it calls.

#pragma once

namespace mavo {

// Writes the outer definitions and then the unnamed module.
void phase2();

}  // namespace mavo
