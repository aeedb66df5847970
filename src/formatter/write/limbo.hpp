// The limbo: the TeX text before the first section.
//
// The author's own text comes after the definitions that the formatter makes, so that it can
// override them.

#pragma once

namespace mavo {

// Writes what the first pass and the style file have gathered for the limbo, and copies the limbo
// itself up to the start of the first section.
void copy_limbo();

}  // namespace mavo
