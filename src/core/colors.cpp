/*
 * Keeps a table of colours, each a list of terminal strings, and sends the strings when the
 * current colour changes. ini_colors must run first: it looks up the terminal, settles the mode,
 * and has termset turn capability names into strings. Both the terminal's name and the one-step
 * colour history are shared state.
 */
#include "core/colors.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "core/fields.hpp"
#include "platform/system.hpp"
#include "platform/termcap0.hpp"

namespace mavo {
namespace {

// The terminal's name, if it has a description.
std::optional<std::string> termcap;

// The capabilities of a colour in the modes 0, 1 and 2: bold, reverse, underlined or plain.
struct DefaultDefinition {
  COLOR color;
  std::array<std::string_view, 3> names;
};

// A word may join several two-letter names: termset splits "mdmr" into "md" and "mr".
constexpr DefaultDefinition kDefaultDefinitions[] = {
    {COLOR::normal, {"me", "me", "me"}},    {COLOR::yellow, {"md", "md", "md"}},
    {COLOR::green, {"me", "md", "us"}},     {COLOR::orange, {"me", "me", "md"}},
    {COLOR::red, {"mdmr", "mdmr", "mdmr"}}, {COLOR::blue, {"me", "me", "md"}},
};

std::optional<std::string> get_termcap() {
  std::optional<std::string> terminal = platform::environment("TERM");
  if (!terminal) return std::nullopt;

  const platform::TerminalLookup lookup = platform::tgetent(*terminal);
  if (lookup == platform::TerminalLookup::found) return terminal;
  if (lookup == platform::TerminalLookup::no_database) {
    print("! Can't open termcap file \"%s\"\n", *terminal);
  }
  return std::nullopt;
}

void tput(const TCAP_LIST& list) {
  for (const std::string& string : list) platform::tputs(string, print_char);
}

// A kind names a colour, not its capabilities, so redefining red changes errors and fatal messages
// together.
void reset_color_kinds() {
  wt_style.color_ordinary = COLOR::normal;
  wt_style.color_program = COLOR::yellow;
  wt_style.color_info = COLOR::green;
  wt_style.color_warning = COLOR::orange;
  wt_style.color_error = COLOR::red;
  wt_style.color_fatal = COLOR::red;
  wt_style.color_module_num = COLOR::orange;
  wt_style.color_line_num = COLOR::orange;
  wt_style.color_input_file = COLOR::yellow;
  wt_style.color_include_file = COLOR::blue;
  wt_style.color_output_file = COLOR::yellow;
  wt_style.color_timing = COLOR::orange;
}

}  // namespace

void set_color(COLOR color) {
  // The right side is built in full before the assignment, so `previous` gets the old current
  // colour. Only one step is remembered: printing in red from normal goes through {normal, red}
  // and ends at {red, normal}.
  color0 = {.previous = color0.current, .current = color};
  if (wt_style.color_mode != 0) tput(wt_style.definition_of(color).strings);
}

void print_text_in(COLOR color, std::string_view text) {
  set_color(color);
  print_text(text);
  set_color(color0.previous);
}

void ini_colors(int mode) {
  reset_color_kinds();
  termcap = get_termcap();
  // The lookup must precede this line and the termset calls, which both depend on `termcap`. A
  // mode other than 1 or 2 uses the first column of names.
  wt_style.color_mode = termcap ? mode : 0;

  const std::size_t column = wt_style.color_mode == 1 ? 1 : wt_style.color_mode == 2 ? 2 : 0;
  for (const auto& [color, names] : kDefaultDefinitions) {
    termset(wt_style.definition_of(color), names[column]);
  }
}

void termset(ColorDefinition& definition, std::string_view names) {
  definition = {.names = std::string(names), .strings = {}};
  if (!termcap) return;

  for (std::string_view word : words_of(names)) {
    // Once the list is full, further names are dropped without a lookup or a message.
    for (std::size_t i = 0; i < word.size() && definition.strings.size() < kLongestList; i += 2) {
      const std::string_view name = word.substr(i, 2);
      if (std::optional<std::string> string = platform::tgetstr(name)) {
        definition.strings.push_back(std::move(*string));
      } else {
        print("! Termcap entry \"%s\" not found for terminal type \"%s\".\n", name, *termcap);
      }
    }
  }
}

}  // namespace mavo
