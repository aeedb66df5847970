// Ratfor without semicolons is read a line at a time.
//
// A line ends its statement unless it ends in an operator, an opening bracket or a lone '_'. The
// reader supplies the ';' and turns '#' comments into ones that the scanners know.

#pragma once

#include "core/input/state.hpp"

namespace mavo {

// Reads the next line into `input`; false at the end of the file.
bool rd_Ratfor(INPUT_PRMS& input);

}  // namespace mavo
