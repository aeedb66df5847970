// The beginning of a definition: its options and the name that it defines.

#pragma once

#include "extractor/scan/scanner.hpp"

namespace mavo {

struct DefinitionHead {
  NAME_ENTRY* name = nullptr;  // Null when there is none; that has been reported...
  Lexeme found;                // ...and this stood in its place.
  bool recursive_ok = false;
};

// Reads up to and including the name. An internal macro may have a '*' before it, or the letters
// of automatic insertions in brackets, which take effect here.
DefinitionHead read_definition_head();

}  // namespace mavo
