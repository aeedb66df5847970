// The style reader.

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
