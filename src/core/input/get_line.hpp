// The input as the scanners see it: one line after another, with the change files applied, the
// include files in their places, and the statements of fixed-form Fortran joined.

#pragma once

#include "core/input/changes.hpp"
#include "core/input/levels.hpp"
#include "core/input/state.hpp"

namespace mavo {

// Goes back to the start of the document for a pass. `loc` is left beyond an empty line.
void rst_input();

// Makes the next line current, with `loc` at its start. False when the input has ended.
bool get_line();

// The file named by the "@I" line that the last toggle line stands for.
std::string_view skipped_file_name();

// Makes the memory from `start` to `end` the current line, and goes back to the real one. The
// memory must hold whatever the scanner expects at `end` and beyond.
void divert(char* start, char* end, bool stop);
void undivert();

}  // namespace mavo
