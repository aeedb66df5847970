// Subscript reversal lets Fortran be written with C's subscripts: a(i)(j) becomes a(j,i).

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
