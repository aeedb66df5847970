// What the scanner knows about the token it returned last, and what its callers tell it.
//
// A token is a single byte (codes.hpp); whatever else there is to know about it waits here until
// the next one is read.

#pragma once

#include <cstdint>
#include <string_view>

#include "core/names.hpp"
#include "formatter/scan/codes.hpp"

namespace mavo {

// The part of a section that is being read.
enum class SectionPart { limbo, tex, definition, code };
inline SectionPart the_part = SectionPart::limbo;

// That code part began with "@a".
inline bool unnamed_section = false;

// False while the body of a definition is typeset: what looks like a function there defines none.
inline bool ok_to_define = true;

// Where the scanner stands within a line.
struct ParseParams {
  bool preprocessing = false;  // Inside a C preprocessor line.
  bool at_beginning = false;   // Before the first token of a line.
  bool after_include = false;  // The next <...> or (...) is a string.
};
inline ParseParams parse_params;

// The code being read stands between bars inside a comment.
inline bool in_comment = false;

// While this is set, the end of the line (and of its continuations) reads as an "@m", so that
// whoever is reading code stops there.
inline bool stop_at_line_end = false;

// The token that a pass has read and has yet to act on. The scanner itself never touches it.
inline Code next_control = code::ignore;

// The text of an identifier, constant, string, dot operator, control text or file name. It lies in
// the input line or in a buffer of the scanner's, and lasts until the next token is read.
inline std::string_view id_text;

// What its statement makes of the identifier just read, where Fortran overrides the word that it
// spells. A name that a type declaration declares, as "print" in "integer :: print", is no keyword.
// The name of a component, as "print" in "json%print" and "sum" in "x%sum", is no keyword and no
// intrinsic function either: an ordinary identifier.
enum class NameRole : std::uint8_t { as_spelt, declared, component };
inline NameRole name_role = NameRole::as_spelt;

// The module of the last module name. An unusable name stands for a substitute module.
inline NAME_ENTRY* cur_module = nullptr;

// Which operator the last `code::compound_assignment` was.
inline Assignment assignment_token = Assignment::plus;

// The letter of the last command was a capital.
inline bool upper_case_code = false;

// The comment just begun ends at "*/" and not with its line.
inline bool long_comment = false;

// The comment just begun is a compiler directive. Whoever reads the comment clears this.
inline bool doing_cdir = false;

// Code is being set inside TeX math; "@$" toggles this.
inline bool math_flag = false;

// "@%%" was read: the empty lines that follow are to be dropped.
inline bool eat_blank_lines = false;

// Set by whoever makes scraps, for the 90 dialects: an '&' followed by a comment continues a line.
inline bool lst_ampersand = false;
inline bool last_was_cmnt = false;

}  // namespace mavo
