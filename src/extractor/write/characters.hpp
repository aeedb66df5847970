// What the language of the output does to a character on its way out: the blanks that C and C++
// need around it, the character that Fortran and Ratfor want in its place, what must precede a line
// end. These only answer; the writers of tokens and of messages act on the answers.

#pragma once

#include <string>
#include <string_view>

namespace mavo {

// Whether the operator `text` would read as one token with what precedes it.
bool needs_blank_before(std::string_view text);

// Whether a blank follows this character when it is an operator by itself.
bool needs_blank_after(char c);

// What is written for a bracket or a backslash. Any other character stands for itself.
char stand_in(char c);

// What keeps a line end from ending an outer definition or a string.
std::string line_protection();

}  // namespace mavo
