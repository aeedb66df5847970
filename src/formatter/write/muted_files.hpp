// The note that stands in the TeX file for a file that is read but not typeset.

#pragma once

#include <string_view>

namespace mavo {

// Writes the note for the file `name`.
void skip_file(std::string_view name);

// Acts on either end of such a file in TeX text.
void out_skip();

// Appends the scrap that tells the writer whether a display begins inside such a file.
void app_muting_state();

}  // namespace mavo
