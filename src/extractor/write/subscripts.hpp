// Subscript reversal lets Fortran be written with C's subscripts: a(i)(j) becomes a(j,i).
//
// The text behind the outermost open '(' is held back in one buffer, with a note of where each
// group begins. A ')' closes its level only when the next character is not '('; the level's groups,
// which are the tail of the buffer, then change places.

#pragma once

#include "extractor/write/fortran_line.hpp"

namespace mavo {

// Passes a character on to buffer_out, or holds it until its parentheses have closed.
void reverse_out(char c, Quoting quoting);

// Passes on the text up to a ')' that was held in case a '(' followed; none will.
void close_subscripts();

// Passes on everything, even if parentheses are still open.
void flush_subscripts();

}  // namespace mavo
