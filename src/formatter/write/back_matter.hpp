// The third pass, which writes what follows the last section.
//
// The TeX file ends by reading the index and the module list, which are files of their own, and by
// calling for the table of contents.

#pragma once

namespace mavo {

// Ends the TeX file, and writes the index and the module list.
void phase3();

}  // namespace mavo
