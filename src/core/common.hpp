// The start-up that all programs share.

#pragma once

#include "core/program.hpp"

namespace mavo {

// The first call of every `main`.
void ini_program(Program which);

// Reads the options and the style file, opens the document and makes the shared tables. Ends the
// run if all that was asked for is a listing.
void common_init(int argc, const char* const* argv);

}  // namespace mavo
