// Macro expansion by repeated scanning.
//
// A scan copies a region of the macro buffer to the buffer's end, putting in place of each call
// its result, which is itself expanded completely first. The copy is scanned in turn, until a scan
// finds nothing to expand. A macro is not expanded inside its own result unless it was defined as
// recursive. Earlier scans stay in the buffer, so an expansion that never settles fills it.
//
// A finished expansion is a view into the macro buffer and lasts only until the next expansion
// begins: whoever reads it while other macros may be expanded must copy it first.

#pragma once

#include <string_view>

#include "core/names.hpp"

namespace mavo {

// Expands a call of the macro `name` that was met in the output. `unread` is the text after the
// name; the argument lists that the expansion uses are removed from its front.
std::string_view xmacro(NameNumber name, std::string_view& unread);

// Expands every macro in `text`, which is itself the result if there is nothing to do.
std::string_view xmac_text(std::string_view text);

}  // namespace mavo
