// The decoder takes tokens from the output stack and hands each to the writer of its kind.
//
// A macro call, a Ratfor construct and a Ratfor block are each written whole, by coming back here
// for the tokens in them.

#pragma once

#include <string_view>

#include "extractor/tokens.hpp"
#include "extractor/write/output_state.hpp"

namespace mavo {

// Writes any one token. What the token reads after itself (a macro's arguments, the '=' of "+=")
// comes from the top level. A module is only pushed.
Written write_token(Token token);

// Leaves a level that has been read to its end, with the closing comment of its section. False
// when the stack has become empty.
bool finish_level();

// Writes what is left of the top level, and leaves it.
void write_level();

// Writes all of `tokens` now, with the macros, modules and Ratfor constructs in them.
void copy_out(std::string_view tokens);

}  // namespace mavo
