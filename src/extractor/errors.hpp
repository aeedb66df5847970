// The extractor's error messages, by the part of the program that they name as their origin.

#pragma once

#include "core/format.hpp"
#include "core/messages.hpp"

namespace mavo {

// An error in code or in the structure of the document.
template <class... Values>
void scan_error(Format format, const Values&... values) {
  err0_print(Origin::mavogen, format, values...);
}

// An error in a definition or a conditional.
template <class... Values>
void definition_error(Format format, const Values&... values) {
  err0_print(Origin::macros, format, values...);
}

}  // namespace mavo
