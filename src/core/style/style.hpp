// The style reader.
//
// The style input is a sequence of keywords, each followed by its value:
//
//     suffix.Cpp = "cc"   % a string, with C's escapes
//     cchar '+'           % a character; the '=' may be left out
//     line_length_N = 80  % an integer
//
// Line ends mean nothing between tokens. After a mistake the reader salvages what it can: a value
// of the wrong type is converted, an unknown keyword costs the rest of its line, and anything worse
// the rest of the input.

#pragma once

#include <string_view>

namespace mavo {

// Sets the defaults that cannot be written in the records themselves.
void ini_style();

// Reads all of `style_sources` into the style parameters, after listing their defaults if "-Z"
// asked for that. Errors are reported, and never end the run.
void read_sty();

// Whether the style input used this keyword, which is spelled with '_' rather than '.'.
bool style_was_set(std::string_view keyword);

}  // namespace mavo
