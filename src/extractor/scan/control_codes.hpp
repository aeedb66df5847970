// The commands inside code and definitions, with the text that some of them carry.

#pragma once

#include "extractor/scan/scanner.hpp"

namespace mavo {

// Reads the command whose '@' is at `loc`. Every language command gives code::kLanguageSwitch.
Lexeme get_control_code();

}  // namespace mavo
