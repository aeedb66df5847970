// The console. Progress, listings and messages all go to the standard output, through the same
// buffer as code or TeX that is sent there, so the two interleave in the order they were written.

#pragma once

#include <cstddef>
#include <string_view>

#include "core/format.hpp"

namespace mavo {

void print_text(std::string_view text);
void print_char(char c);
void flush_console();

// How many characters the console has been given so far. A caller can tell by it whether anything
// has come after what it printed itself.
std::size_t console_count();

template <class... Values>
void print(Format format, const Values&... values) {
  print_text(nsprintf(format, values...));
}

}  // namespace mavo
