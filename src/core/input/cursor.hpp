// The moves through the input that every scanner makes.

#pragma once

#include <string_view>
#include <utility>

#include "core/input/get_line.hpp"
#include "core/input/state.hpp"
#include "core/language_switch.hpp"
#include "core/params.hpp"

namespace mavo {

// The line from `loc` on, without the blank that stands after it.
inline std::string_view rest_of_line() {
  return loc < limit() ? std::string_view(loc, limit()) : std::string_view();
}

// The rest of the line as far as its statement goes: in fixed-form Fortran the reader ends each
// statement of the joined line with a ';' of its own (one that the author typed is another byte).
inline std::string_view rest_of_statement() {
  const std::string_view rest = rest_of_line();
  return fixed_form_Fortran() ? rest.substr(0, rest.find(';')) : rest;
}

// Takes the characters of the line for which `belongs` holds, and returns them.
std::string_view take_while(const auto& belongs) {
  const char* const end = limit();
  char* next = loc;
  while (next < end && belongs(*next)) ++next;
  return {std::exchange(loc, next), next};
}

// Passes over the rest of the line.
inline void drop_rest_of_line() { loc = limit() + 1; }

// Whether a Fortran reader has begun a comment at `loc`, even inside quotes ('!' under "-n!", '#'
// in Ratfor), after the ';' that it may have put before the comment. The line of a string ends
// there: the ';' ends the statement, and the comment is the scanner's to skip.
inline bool at_reader_comment() {
  const char* marker = *loc == ';' ? loc + 1 : loc;
  return is_fortran_like(params.language) && (*marker == kShortComment || *marker == kLongComment);
}

// Goes to the start of the next line. When there is none the line counts as used up, so that every
// reader in turn finds that out. Diverted input has just the one line.
inline bool next_line() {
  if (!from_buffer && !input_has_ended && get_line()) return true;
  drop_rest_of_line();
  return false;
}

// A continued string goes on after a continuation character at the start of its next line: always
// with option "-\", and in free-form Fortran if one is there. Passes over the blanks and that
// character; false if the option asks for one and it is missing, which the caller reports.
bool skip_leading_continuation();

}  // namespace mavo
