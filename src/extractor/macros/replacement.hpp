// From a macro's replacement text and the arguments of a call to the result of the call.

#pragma once

#include "extractor/macros/arguments.hpp"
#include "extractor/token_store.hpp"

namespace mavo {

// Appends the replacement text to the macro buffer, with the arguments put in and the '#' and "##"
// operators carried out.
void substitute(const TEXT_INFO& macro, Arguments args);

}  // namespace mavo
