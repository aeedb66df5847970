// The translator's complaints. It works on the output, long after the input was read, so it names
// the output line and the constructs that are open there. Each goes to the console and into the
// code, and each, even a warning, fails the run.

#pragma once

#include <string_view>

#include "core/format.hpp"
#include "core/translator.hpp"
#include "extractor/tokens.hpp"

namespace mavo::ratfor {

// The text ran out in the middle of a construct; `where` completes "Output ended".
[[noreturn]] void output_ended(std::string_view where);

// A character that stands for the token in a message.
char first_character(Token token);

}  // namespace mavo::ratfor
