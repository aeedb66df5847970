// The program's own words in the code that it writes: warnings, and echoes of Ratfor.

#pragma once

#include <string_view>

namespace mavo {

// Writes ordinary text as a meta-comment, ahead of the line that is being written.
void out_msg(std::string_view message);

// The number of the line being written in the file of the output language, which messages name;
// 1 before the file exists.
unsigned output_line();

// The line of the document that the token being written was read from; 0 where none is known.
unsigned source_line();

}  // namespace mavo
