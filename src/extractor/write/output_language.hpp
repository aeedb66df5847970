// The language of the output, and the conventions that follow from it.

#pragma once

#include <string_view>

#include "core/language_switch.hpp"
#include "core/languages.hpp"
#include "core/params.hpp"

namespace mavo {

// Whether the lines being written are laid out as Fortran's.
inline bool writing_fortran() {
  return is_fortran(params.language) || (is_ratfor(params.language) && params.translate_Rat);
}

// Whether those Fortran lines must be valid free form. Ratfor-90 becomes fixed form, unless it has
// to share its file with free-form Fortran.
inline bool writing_free_form() {
  return out_language == Language::fortran90 && params.free_form[lan_num(Language::fortran90)];
}

// Whether operators must have Fortran's spelling.
inline bool fortran_operators() { return is_fortran(params.language) || translating_ratfor(); }

// The character that makes a line a comment.
char comment_char();

// The style parameters that begin comment lines default to what fixed form wants. True when the
// output is free form and the style file has left the current language's `parameter` alone, so
// that '!' must take its place.
bool needs_free_form_default(std::string_view parameter);

// The character that takes the place of a '#' at the start of a Fortran line.
char line_char();

// What begins each line of a meta-comment, or of a file's header while that is being written.
std::string_view meta_prefix();

}  // namespace mavo
