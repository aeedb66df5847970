// Numbers, as each language writes them.

#pragma once

#include "extractor/scan/scanner.hpp"

namespace mavo {

// Whether a number begins at `loc`.
bool at_number();

// Reads that number with its exponent and suffix, or a whole Hollerith constant.
Lexeme read_number();

}  // namespace mavo
