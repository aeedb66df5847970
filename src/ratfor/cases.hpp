// Reading the body of a switch. The Fortran for a switch depends on all its case values, so nothing
// can be written until the whole body has been cut into cases.

#pragma once

#include <string>
#include <vector>

#include "ratfor/constructs.hpp"
#include "ratfor/saving.hpp"

namespace mavo::ratfor {

struct Case {
  bool is_default = false;
  Label label{};           // Of its statements, if anything jumps straight there.
  std::string case_txt{};  // The tokens of its value...
  PlacedText txt{};        // ...and of its statements.
};

using Cases = std::vector<Case>;

// Reads the block after "switch(...)". What stands before the first case can never be reached, and
// is dropped.
Cases read_cases();

// These keywords come to be written only when they stand where no case can begin.
void x_case();
void x_default();

}  // namespace mavo::ratfor
