// Writing translations: the tokens that the grammar has arranged become TeX in the line buffer.
//
// The grammar is generous with layout: every rule adds the breaks and indentation that its own
// construct needs, so they pile up between two pieces of code. Here each such run is boiled down to
// its net indentation and its strongest break. The seven layout tokens are the macros \1 to \7.
//
// A module name may hold code, which may hold names, so writing a name can start another writer.

#pragma once

#include "formatter/scan/codes.hpp"

namespace mavo {

// Writes the open text, which is usually one reference to a translation.
void make_output();

// With `loc` after the opening bar: typesets inner code, and returns the token that ended it.
Code output_C();

// Translates the scraps of a definition or a code part, and writes them as a display.
void fin_C();

// Empties the token and scrap memories for the next display.
void forget_code();

}  // namespace mavo
