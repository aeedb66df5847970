// ASCII constants: under option "-A", quoted characters stand for their codes, whatever character
// set the compiler has. The commands "@'" and "@"" and the built-in function $A all come here.

#pragma once

#include <string>
#include <string_view>

namespace mavo {

// The tokens that give the character codes of `quoted` (ordinary text, with its quotes) in the
// current language.
std::string cp_ASCII(std::string_view quoted);

}  // namespace mavo
