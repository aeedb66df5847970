// The second pass, which typesets the document section by section.
//
// The TeX file opens with one macro call that hands the style file's settings to the macro package.
// Each section then opens with \QM, or \QN when it is starred, and closes with \fi, so that the
// package can skip sections by a conditional.

#pragma once

namespace mavo {

// Reads the document again and writes the body of the TeX file.
void phase2();

}  // namespace mavo
