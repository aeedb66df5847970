// The first pass, which writes nothing.
//
// A section is typeset with knowledge of all the others: where its module is used, which names are
// types, what "@f" says about them. This pass gathers that, skipping TeX text and reading only
// code.

#pragma once

namespace mavo {

// Reads the whole document for its cross-references, its type names, and the commands that change
// how it is typeset.
void phase1();

}  // namespace mavo
