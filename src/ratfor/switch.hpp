// "switch", with the meaning that it has in C: a case without "break" falls into the next one, and
// the default may stand anywhere.
//
// Fortran-90 has SELECT CASE for it. In Fortran-77 it becomes a computed GOTO if the case values
// are integers that lie close together, and otherwise a chain of IF tests.

#pragma once

namespace mavo::ratfor {

void x_switch();

}  // namespace mavo::ratfor
