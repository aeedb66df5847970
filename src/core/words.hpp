// Words that the scanners of both programs treat specially.

#pragma once

#include <string_view>

namespace mavo {

// Those that change how the text after them is read, and the macro that sets a breakpoint.
inline constexpr std::string_view pformat = "format";
inline constexpr std::string_view pdata = "data";
inline constexpr std::string_view pbp = "_BP";
inline constexpr std::string_view pinclude = "include";

// Whether what follows this identifier is read as a string, as after an include command.
bool is_include_like(std::string_view identifier);

// Whether this is a Fortran-90 word that a ':' does not turn into a statement label.
bool is_non_label(std::string_view identifier);

// The control code of a word after "@#", from the program's `mcmds`; 0 when it is no command.
char is_mcmd(std::string_view word);

}  // namespace mavo
