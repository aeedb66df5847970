// Option "-d" turns "do ... end do" into the labelled loop that Fortran-77 compilers know.
//
// The statements are recognised in the output line, where they have one spelling. Loops that the
// author has labelled are followed too, so that their ends are not taken for the ends of others.

#pragma once

#include <string>

namespace mavo {

// To be called before `next` is added to the first line of a statement. Puts a new label behind a
// "do" that has none.
void label_do(std::string& line, char next);

// To be called when that line is complete. Turns an "end do" into its loop's CONTINUE.
void match_do(std::string& line);

}  // namespace mavo
