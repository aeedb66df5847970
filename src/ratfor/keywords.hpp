// The numbers of the words that the translator looks for and of those that it writes. They are
// filled in when a dialect is first set up; a word that no dialect in use knows keeps the number 0.

#pragma once

#include <algorithm>
#include <string_view>

#include "core/bytes.hpp"
#include "core/names.hpp"
#include "extractor/tokens.hpp"

namespace mavo::ratfor {

// Ratfor's own words.
inline NameNumber id_block, id_blockdata, id_break, id_case, id_data, id_default, id_do, id_else,
    id_elseif, id_elsewhere, id_for, id_function, id_if, id_interface, id_module, id_procedure,
    id_program, id_repeat, id_subroutine, id_switch, id_type, id_until, id_where, id_while;

// The words of the Fortran that is made from them.
inline NameNumber id_CASE, id_CONTAINS, id_CONTINUE, id_CYCLE, id_DEFAULT, id_DO, id_ELSE, id_END,
    id_ENDIF, id_ENDWHERE, id_EXIT, id_GOTO, id_IF, id_RETURN, id_SELECT, id_THEN, id_WHERE,
    id_WHILE;

// Whether `token` is one of these identifiers.
template <class... Words>
bool is_word(Token token, Words... words) {
  return token.is_identifier() && ((token.name() == words) || ...);
}

// Whether `token` is this word of Fortran, given in lower case and written in any.
inline bool is_fortran_word(Token token, std::string_view word) {
  return token.is_identifier() &&
         std::ranges::equal(name_dir[token.name()].text, word, {}, to_lower);
}

}  // namespace mavo::ratfor
