// File names as documents write them, and as the operating system wants them.
//
// Documents and style files may separate directories with either '\' or '/', and call the null
// device "NUL". Names keep that spelling everywhere in the programs, messages included, and are
// translated only at the moment they go to the operating system.

#pragma once

#include <string>
#include <string_view>

namespace mavo::platform {

constexpr bool is_separator(char c) { return c == '/' || c == '\\'; }

// The start of `name` up to and including its last separator; empty for a bare name.
std::string_view directory_of(std::string_view name);

// The host's spelling of `name`.
std::string native_path(std::string_view name);

}  // namespace mavo::platform
