// The marks that lead from the output back to the document. All are left out while
// `params.line_info` is off.

#pragma once

#include "extractor/tokens.hpp"

namespace mavo {

// The comments around a section's code.
void out_section_start(unsigned section);
void out_section_end(unsigned section);

// The line that tells the compiler where the next one came from.
void out_line_mark(Token mark);

}  // namespace mavo
