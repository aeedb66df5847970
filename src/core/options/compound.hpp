// The options that have a small language of their own. Each is given its word with the option
// letter taken.

#pragma once

#include "core/languages.hpp"
#include "core/options/option.hpp"

namespace mavo {

// "-n" and "-r": the language is `Language::fortran` or `Language::ratfor`.
void FR_args(Language language, Option& option);

// "-t": the lengths to which identifiers are cut.
void ntrunc(Option& option);

// "{characters}", if that is what follows: what a language's identifiers lose when they are cut.
void set_filter(Language language, Option& option);

// "-x" and "-X": the cross-reference outputs that the letters name get `value`, the others its
// opposite.
void flags3(bool value, Option& option);

// "->" and "-=": the names of the output files.
void redirect_output(Option& option);

}  // namespace mavo
