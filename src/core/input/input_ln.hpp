// One line of one file, through the reader that the current language calls for.

#pragma once

#include "core/input/state.hpp"

namespace mavo {

// Makes `input` the current file and reads its next line, leaving `loc` at the start of it. At the
// end of the file the line is empty and the result false.
bool input_ln(INPUT_PRMS& input);

}  // namespace mavo
