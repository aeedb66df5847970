// Choosing a language, and the state that follows from the choice.

#pragma once

#include "core/languages.hpp"
#include "core/params.hpp"

namespace mavo {

// Set by `ini0_language`.
inline Language out_language = Language::none;  // Of the output: translated Ratfor is Fortran.
inline bool index_flag = false;                 // The language's identifiers are indexed.

// Set by `frz_params`.
inline char cont_char = '\0';      // The language's continuation character.
inline bool free_90 = false;       // A 90 dialect in free form...
inline bool free_Fortran = false;  // ...and it is Fortran.

// What begins and ends a comment line of the output.
inline PerLanguage<char> begin_comment_char = {'/', '#', 'C', '%', '/', '/', '#', 'C'};
inline constexpr PerLanguage<char> end_comment_char = {'/', ' ', ' ', ' ', '/', '/', ' ', ' '};

// Where code or TeX is going; null while that file is not open.
inline OutputFile* out_file = nullptr;

// Ratfor is being translated; the extractor suspends that inside meta comments.
inline bool xpn_Ratfor = true;

// Whether the current code is Fortran in fixed form, whose statements the reader has joined.
inline bool fixed_form_Fortran() { return is_fortran(params.language) && !free_Fortran; }

// Whether the current code is Ratfor that becomes Fortran.
inline bool translating_ratfor() {
  return is_ratfor(params.language) && params.translate_Rat && xpn_Ratfor;
}

// The options being parsed are the command line's, and the language that they chose.
inline bool doing_cmd_line = false;
inline Language cmd_language = Language::none;

// Selects the language of a letter (C, N, R, V or X, in either case); any other changes nothing.
void ini_language(char letter);

// To be called after `params.language` was set.
void ini0_language();

// The same when the language has been chosen before, and options have followed. These may have
// changed Fortran's source form, as in "@n9[-n&]", which choosing it afresh would undo.
void follow_options();

// To be called after `params` was changed or restored.
void frz_params();

// Complains when the limbo, begun in `before_limbo`, has overridden the command line's language.
void chk_override(Language before_limbo);

}  // namespace mavo
