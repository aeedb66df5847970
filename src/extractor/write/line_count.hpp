// Finished lines leave through here, so that messages and the progress display can count them.

#pragma once

#include <string_view>

namespace mavo {

// Counts one line of output, and shows the progress at every hundredth.
void flush0();

// Writes and counts a line. The output file must be open.
void write_line(std::string_view text);

}  // namespace mavo
