/*
 * Finds no terminal and no capability, whatever the name, and passes strings to `put` unchanged,
 * character by character.
 */
#include "platform/termcap0.hpp"

namespace mavo::platform {

TerminalLookup tgetent(std::string_view) { return TerminalLookup::unknown_terminal; }

std::optional<std::string> tgetstr(std::string_view) { return std::nullopt; }

void tputs(std::string_view string, void (*put)(char)) {
  for (char c : string) put(c);
}

}  // namespace mavo::platform
