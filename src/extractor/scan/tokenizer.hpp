// The tokenizer: the lines of a code part or a definition, cut into scanner results.
//
// Each of its readers starts with `loc` on the first character of what it reads, and may return
// kNothing; get_next goes on until something turns up. A blank stands behind each line, so looking
// one character ahead needs no test.

#pragma once

#include "extractor/scan/scanner.hpp"

namespace mavo {

// The next result, never kNothing. The end of the input gives code::kNewModule; the end of the
// line gives code::kEndOfScan while `stop_the_scan` is set or the input is diverted.
Lexeme get_next();

// Leaves the command that was just returned, which must be one without arguments, in the input.
inline void put_back_command() { loc = scanner.command_start; }

}  // namespace mavo
