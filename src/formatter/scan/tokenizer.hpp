// The formatter reads code one token at a time, in both of its passes.
//
// `get_next` minds the lines: it joins those that are continued, and makes a token of a line end
// wherever one counts. The first character of each token then chooses the reader for the rest.

#pragma once

#include "formatter/scan/codes.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/state.hpp"

namespace mavo {

// The next token of code, or `code::new_module` when the input has ended. state.hpp holds the
// details of the token.
Code get_next();

// Reads the next token into `next_control`, and returns it.
inline Code advance() { return next_control = get_next(); }

// For the start of outer code. Fixed-form Fortran and Ratfor, and TeX, begin on the next line and
// are read by columns: in those languages this drops the rest of the line, switches column mode on
// and returns true.
bool start_column_mode();

// Sets the line reader up for the language that a `code::begin_language` has just made current.
void follow_language_switch();

}  // namespace mavo
