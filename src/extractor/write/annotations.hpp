// What the output holds besides code: the marks that lead back to the document, and meta-comments.

#pragma once

#include "extractor/tokens.hpp"

namespace mavo {

// The comments around a section's code, and the line that tells the compiler where the next one
// came from. All three are left out while `params.line_info` is off.
void out_section_start(unsigned section);
void out_section_end(unsigned section);
void out_line_mark(Token mark);

// Open and close a meta-comment. Opening it a second time suspends the Ratfor translator.
void begin_meta();
void end_meta();

}  // namespace mavo
