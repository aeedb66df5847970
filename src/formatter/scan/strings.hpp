// Strings, character constants and the bracketed arguments of include-like words.
//
// A string is kept as it was written, escapes and doubled quotes included, because it is only going
// to be looked at. The rules of each language matter for one thing: finding where it ends.

#pragma once

#include "formatter/scan/codes.hpp"

namespace mavo {

// Long strings get break marks. Off while a string is read for its contents rather than its looks.
inline bool insert_breaks = true;

// With `loc` after `opener`: reads the rest of the string into `id_text`, delimiters included, and
// returns `code::string`. In Fortran a string with a radix, either `radix` ('B', 'O' or 'Z') before
// it or a letter after it, is a `code::constant`.
Code get_string(char opener, char radix = 0);

}  // namespace mavo
