// Token pasting: the spellings of the tokens on both sides of "##" are joined and read again as
// program text. A chain of pastes works from the left. An empty argument leaves an erased byte, so
// that the operator has an operand and does not reach for the token beyond.

#pragma once

#include <string_view>

#include "extractor/macros/buffer.hpp"

namespace mavo {

// Appends an argument that stands next to "##" to the macro buffer, not expanded.
void append_paste_operand(std::string_view argument);

// Carries out every "##" in what has been written since `start`.
void copy_and_paste(MacroBuffer::Mark start);

}  // namespace mavo
