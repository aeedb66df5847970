// Fortran has no compound assignments, so "x += y" is written "x=x+(y)", and "k++" "k=k+1".

#pragma once

#include <string_view>

namespace mavo {

// Expands "++" or "--". False, with nothing written, where the operator is to stay.
bool out_step(char token);

// The same for a sign whose '=' is the next token of `unread`, from where it is taken.
bool out_compound_assignment(char sign, std::string_view& unread);

// To be called where a statement ends: writes the ')' that it may owe.
void close_compound_assignment();

}  // namespace mavo
