// Fixed-form Fortran is read a statement at a time.
//
// Continuation lines and comment lines are joined to the line that begins the statement, comments
// get openers that the scanners know, and a ';' follows the last byte of code. The scanners can
// then treat the statement like a line of C.

#pragma once

#include "core/input/state.hpp"

namespace mavo {

// Reads the next statement into `input`; false at the end of the file.
bool rd_Fortran(INPUT_PRMS& input);

}  // namespace mavo
