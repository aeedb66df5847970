// The TeX part of a section.
//
// Its text is copied line for line; of the commands, those that make index entries have done their
// work in the first pass, and those that lay out code are out of place.

#pragma once

namespace mavo {

// Copies the commentary, typesetting the code between bars, and leaves the command that ended it in
// `next_control`.
void trns_TeX();

}  // namespace mavo
