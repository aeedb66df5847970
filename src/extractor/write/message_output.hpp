// The program's own words in the code that it writes: warnings, and echoes of Ratfor.

#pragma once

#include <string_view>

namespace mavo {

// Writes ordinary text as a meta-comment, ahead of the line that is being written.
void out_msg(std::string_view message);

}  // namespace mavo
