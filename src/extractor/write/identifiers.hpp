// What an identifier becomes in the output: a construct, a macro's expansion, or its spelling.

#pragma once

#include "core/names.hpp"
#include "extractor/write/output_state.hpp"

namespace mavo {

// Writes whatever the name stands for here.
Written x_identifier(NameNumber name);

// If the name is a macro and may be expanded here, takes the call's arguments from the top level
// and pushes the expansion, unwritten.
bool push_expansion(NameNumber name);

// Writes the name itself, whatever it may stand for, apart from a word before it.
void out_word(NameNumber name);

}  // namespace mavo
