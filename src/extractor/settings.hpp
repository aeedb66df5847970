// Changing the settings under which code is read and written.
//
// Sections, modules and language commands all do that, in both passes. Whatever follows from the
// option record, the current output file included, is brought up to date here.

#pragma once

#include "core/languages.hpp"
#include "core/params.hpp"

namespace mavo {

// Makes the current language's file the one that is written.
void set_output_file();

// Turns to a language that a token text names. Texts do not carry the options that chose the
// dialect, so those follow the language here.
void change_language(Language language);

// Goes on with a copy of `settings` as the option record.
void use_params(const PARAMS& settings);

}  // namespace mavo
