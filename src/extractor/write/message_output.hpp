// The program's own words in the code it writes: warnings, echoes of Ratfor, file headers.

#pragma once

#include <string_view>

namespace mavo {

// Writes a token text (see as_tokens) as a meta-comment. A line that has been begun is left
// unharmed: it comes out after the message.
void out_msg(std::string_view message);

}  // namespace mavo
