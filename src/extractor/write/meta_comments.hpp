// Meta-comments: the text between "@(" and "@)", and the program's own words in the code, framed so
// that the compiler passes over them. The output file must be open.

#pragma once

#include <string_view>

namespace mavo {

// Open and close a meta-comment. Opening it a second time suspends the Ratfor translator.
void begin_meta();
void end_meta();

// Writes ordinary text as a meta-comment. That can be due between any two tokens, even inside a
// string, so a line that has been begun is set aside and comes out afterwards, unharmed.
void write_message(std::string_view text);

}  // namespace mavo
