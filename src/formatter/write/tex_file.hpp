// The files that the formatter writes, one after another: the TeX file, the index, the module list.
// When the first is the standard output, the others follow it there.

#pragma once

#include <string_view>

namespace mavo {

// Start-up: makes the line buffer, and begins the line that reads the macro package.
void begin_tex_file();

// Whether the output goes to the console.
bool writing_to_console();

// Closes the file being written and goes on in a new one.
void switch_tex_file(std::string_view name);

// Closes the last file, so that a failed write is known before the run reports success.
void close_tex_file();

}  // namespace mavo
