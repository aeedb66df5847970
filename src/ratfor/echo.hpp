// Echo comments show the reader of the Fortran which Ratfor construct each stretch of it came from.
// Options "-rk" and "-rK" choose the constructs, by letter.

#pragma once

#include <string_view>

namespace mavo::ratfor {

// Echoes the keyword of the innermost construct, and then the token text `operands`.
void out_cmd(char letter, std::string_view operands = {}, std::string_view prefix = {});

// The same at the beginning of a construct, after a CONTINUE that takes any label written so far.
void out_first_cmd(char letter, std::string_view operands = {});

}  // namespace mavo::ratfor
