// Strings, as each language writes and continues them.

#pragma once

#include "extractor/scan/scanner.hpp"

namespace mavo {

// Reads the string that begins at `loc` with a quote or, after an include-like word, with a
// parenthesis. The result includes the delimiters.
Lexeme read_string();

}  // namespace mavo
