// From a macro's replacement text and the arguments of a call to the result of the call.
//
// A parameter gives way to its argument, which is expanded first unless it stands next to "##" or
// after "#!". The operators that begin with '#' are:
//
//   #x  #'x  #"x  #*x   the argument as a string: with the language's quotes, with the quotes
//                       shown, or with none added if it is a string already
//   #!x                 the argument, not expanded
//   #0  #.              the number of variable arguments, and all of them
//   #[n]  #{n}          the n-th argument, and the n-th variable one; their number if n < 0
//   #:n                 the n-th statement label of this expansion
//   #&f                 the result of the built-in function f for the same arguments

#pragma once

#include <string_view>

#include "extractor/macros/arguments.hpp"
#include "extractor/token_store.hpp"

namespace mavo {

// Gives a text with all its macros expanded. The result lasts until the macro buffer is written to.
using TextExpander = std::string_view (*)(std::string_view text);

// Appends the replacement text to the macro buffer, with the arguments put in and the '#' and "##"
// operators carried out.
void substitute(const TEXT_INFO& macro, Arguments args, TextExpander expand);

}  // namespace mavo
