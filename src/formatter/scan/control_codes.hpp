// The "@" commands of the formatter: their letters, and the reading of those that act at once or
// carry an argument.
//
// Some only leave a mark for the next name or flip a switch, and the scanner reads on. Some carry a
// text, which is taken here. The rest are tokens like any other.

#pragma once

#include <optional>

#include "formatter/scan/codes.hpp"

namespace mavo {

// Fills the control-code table from the default letters and the style file.
void ini_control_codes();

// Takes the letter after an "@" from the input, sets `upper_case_code` and returns its code.
Code take_control_code();

// With `loc` after the "@" of a command inside code: reads the command and its argument. Returns
// nothing for a command that needs no more than was done here.
std::optional<Code> get_control_code();

// Reports that the character just taken after an "@", all of its bytes, is no command.
void report_invalid_code();

// Obeys the language command whose code `take_control_code` has just returned.
void obey_language_command(Code command);

// Obeys the "@0", "@1" or "@2" just taken.
void obey_trace_command();

// With `loc` after "@^" or the like: takes the text up to "@>" into `id_text`.
void take_control_text();

// With `loc` after "@#": takes a word such as "ifdef" and returns its code, or else takes nothing
// and returns `code::big_line_break`.
Code take_preprocessor_word();

// Whether the definition that `command` has just begun is typeset. Option -W hides some kinds.
bool is_shown(Code command);

// With `loc` after "@<" or "#<": reads the name into `cur_module`. The module's own language and
// options hold only where it is defined, not for the code that follows a use of it.
void take_module_name();

}  // namespace mavo
