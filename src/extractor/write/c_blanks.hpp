// The blanks that C and C++ need between two operators.

#pragma once

#include <string_view>

namespace mavo {

// Writes a blank if the operator `text` would otherwise read as one token with what precedes it.
void keep_apart(std::string_view text);

}  // namespace mavo
