// The console lines by which a run shows how far it has come.

#pragma once

#include <string_view>

namespace mavo {

void banner();

// "Reading NAME..."
void reading(std::string_view file_name, bool ends_line);

// "NAME...", after "Writing" on a new line if `announce`.
void writing(bool announce, std::string_view file_name);

// To be called as each section begins: shows the number of a starred one.
void progress();

}  // namespace mavo
