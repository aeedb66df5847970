// The "##" operator.

#pragma once

#include <string_view>

#include "extractor/macros/buffer.hpp"

namespace mavo {

// Appends an argument that stands next to "##" to the macro buffer, not expanded.
void append_paste_operand(std::string_view argument);

// Carries out every "##" in what has been written since `start`.
void copy_and_paste(MacroBuffer::Mark start);

}  // namespace mavo
