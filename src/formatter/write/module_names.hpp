// Writing a module name, which is TeX text with code between bars.
//
// The code in a name is typeset by showing it to the scanner as if it were a line of the input.

#pragma once

#include "core/names.hpp"

namespace mavo {

// Writes the name with the section that first defines it; in the module list, with all that do.
void out_md_name(const NAME_ENTRY& module);

}  // namespace mavo
