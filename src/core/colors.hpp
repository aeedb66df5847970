// Colours on the console.
//
// Each kind of text has a colour (see `wt_style`), and each colour is a list of terminal
// capabilities. Without a description of the terminal, colours are remembered but never sent.

#pragma once

#include <string_view>

#include "core/console.hpp"
#include "core/format.hpp"
#include "core/style/parameters.hpp"

namespace mavo {

struct ColorState {
  COLOR previous = COLOR::normal;
  COLOR current = COLOR::normal;
};

inline ColorState color0;

void set_color(COLOR color);

// Print in a colour, and return to the one before.
void print_text_in(COLOR color, std::string_view text);

template <class... Values>
void print_in(COLOR color, Format format, const Values&... values) {
  print_text_in(color, nsprintf(format, values...));
}

// Looks the terminal up, and resets every colour to its default for `mode`.
void ini_colors(int mode);

// Defines a colour by the names of its capabilities.
void termset(ColorDefinition& definition, std::string_view names);

}  // namespace mavo
