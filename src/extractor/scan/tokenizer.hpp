// The tokenizer: the lines of a code part or a definition, cut into scanner results.

#pragma once

#include "extractor/scan/scanner.hpp"

namespace mavo {

// The next result, never kNothing. The end of the input gives code::kNewModule; the end of the
// line gives code::kEndOfScan while `stop_the_scan` is set or the input is diverted.
Lexeme get_next();

// Leaves the command that was just returned, which must be one without arguments, in the input.
inline void put_back_command() { loc = scanner.command_start; }

}  // namespace mavo
