// What the lexers share: small moves within the input line, and what the language makes of it.

#pragma once

#include <string_view>

#include "core/bytes.hpp"
#include "core/input/cursor.hpp"
#include "core/input/state.hpp"
#include "core/params.hpp"

namespace mavo {

// Takes the next character if it is one of `set`.
inline bool take_one_of(std::string_view set) {
  if (loc >= limit() || !is_one_of(*loc, set)) return false;
  ++loc;
  return true;
}

// Whether the code is Fortran or Ratfor, of either dialect.
inline bool in_fortran_like() { return is_fortran_like(params.language); }

// Whether a 90 dialect is being read whose lines the reader ends with a ';'.
inline bool has_automatic_line_ends() { return params.is_90 && params.auto_semi[params.lan_no]; }

// Bytes beyond ASCII are letters of some other alphabet, except those that the line readers use.
inline constexpr ByteClass is_identifier_char([](char c) {
  return is_alphanumeric(c) || c == '_' || c == '$' ||
         (!is_ascii(c) && c != kShortComment && c != kLongComment);
});

}  // namespace mavo
