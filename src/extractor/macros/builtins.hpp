// The built-in functions: macros whose expansion is computed by a handler.
//
// Those whose names begin with "$$" are the raw material of the predefined macros, which expand or
// stringize the arguments first. A document may redefine any of the names.

#pragma once

#include "core/names.hpp"
#include "extractor/macros/arguments.hpp"
#include "extractor/token_store.hpp"

namespace mavo {

// Makes the macro buffer and gives every built-in function its name. Follows the token store's
// start-up.
void ini_internal_fcns();

// Appends the result of the built-in function `function` to the macro buffer.
void call_internal_fcn(const TEXT_INFO& function, Arguments args);

// The same for the function that had this name at the start, whatever the name means now. False
// if there is none.
bool x_int_fcn(NameNumber name, Arguments args);

}  // namespace mavo
