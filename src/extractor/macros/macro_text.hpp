// Making and unmaking internal macros, in either pass.

#pragma once

#include <string_view>

#include "core/names.hpp"
#include "extractor/token_store.hpp"

namespace mavo {

// Finishes the open text of `store`, which holds a name, perhaps a parameter list, and a
// replacement text, as a macro whose replacement text refers to the parameters by number.
TEXT_INFO& finish_macro(TokenStore& store, bool recursive_ok);

// Defines a macro from tokens: the argument of $DEFINE.
void app_dmacro(std::string_view definition);

// Removes the macro of that name, if there is one.
void undef(NameNumber name);

// Ends the run because the macro of that name has more arguments than a call can hold.
[[noreturn]] void mac_args(NameNumber name);

}  // namespace mavo
