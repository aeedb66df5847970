// The loops, and the jumps out of them.
//
// In Fortran-77 every loop is made of labels and GOTOs. Fortran-90 has constructs for "while" and
// "do", and EXIT and CYCLE to go with them; "for" and "repeat" use labels there too.

#pragma once

namespace mavo::ratfor {

void x_while();
void x_repeat();
void x_do();
void x_for();

// "break" leaves the innermost loop or switch; "next" begins the next round of the innermost loop.
void x_break();
void x_next();

}  // namespace mavo::ratfor
