// Terminal capabilities in the manner of termcap, for colours on the console.
//
// This layer is the empty one: it knows no terminal, so the console stays plain.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mavo::platform {

enum class TerminalLookup { found, unknown_terminal, no_database };

// Looks for a terminal's description, which `tgetstr` then consults.
TerminalLookup tgetent(std::string_view terminal);

// The string of the capability with this two-letter name, if the terminal has it.
std::optional<std::string> tgetstr(std::string_view capability);

// Sends a capability's string through `put`.
void tputs(std::string_view string, void (*put)(char));

}  // namespace mavo::platform
