// The arguments of the "@" commands that the extractor and the formatter read alike.
//
// Each reader starts at `loc`, just behind its command, and leaves `loc` behind what it took.

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/names.hpp"

namespace mavo {

// The most characters that a module name, a string or a kept comment may have.
std::size_t longest_name();

// Reads a module name up to its "@>", over several lines if need be, and looks it up; a name that
// ends in "..." is an abbreviation. Returns null when the lookup failed. A character whose control
// code is `new_module` breaks the name off.
NAME_ENTRY* read_module_name(char new_module);

// Carries out a language command, with `loc` on the language letter: the dialect that follows the
// letter, then the options.
void read_language_command();

// Reads the name after "@o" or "@O", without its quotes; the view is into the current line.
// Returns nothing when the line ends first.
std::optional<std::string_view> read_output_file_name();

// Reads the word after "@#" and the blanks behind it, and returns the word's code. Returns 0 and
// takes nothing when the program has no such word.
char read_preprocessor_word();

}  // namespace mavo
