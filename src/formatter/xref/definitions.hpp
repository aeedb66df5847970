// The first pass's reading of the definition part.
//
// "@f", "@l", "@v" and "@w" change the look of the whole document, sections before their own
// included, so they are obeyed here, before anything is written. Of a macro definition only the
// names matter.

#pragma once

namespace mavo {

// Reads the definitions from the one in `next_control` up to the code part or the next section, and
// obeys those that tell how the document is to be typeset.
void xref_definitions();

}  // namespace mavo
