// The decoder takes tokens from the output stack and hands each to the writer of its kind.
//
// The char results are described in output_state.hpp.

#pragma once

#include <string_view>

#include "extractor/tokens.hpp"

namespace mavo {

// Writes the next token, moving into and out of modules as needed. A macro call, a Ratfor
// construct and a Ratfor brace block are each written whole.
char get_output();

// The first half of get_output: leaves a level that has been read to its end, with the closing
// comment of its section. False when the stack has become empty.
bool finish_level();

// The second half: writes any one token. What the token reads after itself (a macro's arguments,
// the '=' of "+=") comes from the top level.
char write_token(Token token);

// Writes what is left of the top level, and leaves it.
void write_level();

// Writes all of `tokens` now, with the macros, modules and Ratfor constructs in them. With `reset`
// they begin a new left-hand side for compound assignments.
void copy_out(std::string_view tokens, bool reset);

}  // namespace mavo
