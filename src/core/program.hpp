// Which program is running, and how far it has come.

#pragma once

#include <string_view>

namespace mavo {

enum class Program { extractor, formatter };

inline Program program = Program::extractor;

inline bool in_formatter() { return program == Program::formatter; }

// The pass over the document: 0 during start-up, then 1, 2 and, in the formatter, 3.
inline int phase = 0;

// The number of the section being read; 0 in the limbo.
inline unsigned module_count = 0;

// Whether Ratfor may be used; `is_Rat_present` decides.
inline bool Rat_is_loaded = false;

// What the banner and the headers of the output files say about this build.
inline constexpr std::string_view the_system = "MSDOS/GNU";
inline constexpr std::string_view local_banner = "";
extern const std::string_view version;

// "MAVOGEN" or "MAVODOC".
std::string_view program_name();

}  // namespace mavo
