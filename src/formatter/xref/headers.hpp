// Option -H: the types that a C header declares are set as types in the document.
//
// The preprocessor's output is plain C, with no comments and no "@" commands, and all that matters
// in it is words, braces and semicolons. So it has a small lexer of its own and never passes
// through the document's input: no line of it can be too long, match a change, or make the scanner
// lose its place in the document.

#pragma once

#include <string_view>

namespace mavo {

// Runs the C preprocessor on `header`, a name with its quotes or angle brackets, and makes type
// names of those that its output declares.
void get_iformats(std::string_view header);

// Removes the preprocessor's temporary files, or under option -Hr lets them stay.
void release_header_files();

}  // namespace mavo
