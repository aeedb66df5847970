// What each token of the scanner looks like in TeX, and which scrap it makes.
//
// Most tokens always look the same, and are rows of a table.

#pragma once

#include <string_view>

#include "core/languages.hpp"
#include "formatter/scan/codes.hpp"

namespace mavo {

// Appends the tokens and the scrap of the token just read.
void app_token(Code token);

// The same for an operator, as the operator table has it for the current language.
void app_overload(Code token);

// The same for the module name just read.
void app_module_name();

// The tokens, without a scrap, of the identifier just read and of the string just read.
void app_identifier();
void app_string();

// Appends `tex` in typewriter type.
void app_typewriter(std::string_view tex);

// Appends the tokens that tell the writer the language of what follows.
void app_language(Language language);

}  // namespace mavo
