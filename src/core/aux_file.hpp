// Where each section stands in the typeset document.
//
// LaTeX leaves a line for every section in its auxiliary file. The next run reads them, so that
// its messages can send the author to a page.

#pragma once

#include <string>
#include <string_view>

namespace mavo {

// In LaTeX mode, reads the auxiliary file that belongs to the TeX file `tex_name`.
void read_aux(std::string_view tex_name);

// Names a section for a message: "module 7", or "module 7 (sect. 2.1, p. 4)".
std::string mod_trans(std::string_view prefix, unsigned section);

}  // namespace mavo
