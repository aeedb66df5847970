// Code in the TeX language, and TeX's way of naming a character.
//
// The two passes want different things from it. The first looks only for control sequences, to
// index them. The second sets the code as it stands, a run of text at a time.

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formatter/scan/codes.hpp"

namespace mavo {

// The token of TeX-language code that begins with `c`, which has been taken from the input; nothing
// when the character is to be passed over.
std::optional<Code> prs_TeX_code(char c);

// With `loc` after the backquote of "@f `a 11": takes the character's spelling (a, \a or ^^A) and
// returns it unescaped. Reports a line that has ended and returns nothing.
std::optional<std::string> get_TeX();

// The character that a spelling from `get_TeX` stands for.
char TeX_char(std::string_view spelling);

}  // namespace mavo
