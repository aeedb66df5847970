// What stands before a piece of code: the heading of a part, the name of a command, the head of a
// macro.
//
// Each is a macro of the TeX package, so the package decides on their wording.

#pragma once

#include <string_view>

#include "formatter/scan/codes.hpp"

namespace mavo {

// Appends the scrap that heads unnamed code or definitions (`name` says which) with the name of the
// file that they go to.
void app_hdr(std::string_view name);

// Appends the macro that names a definition command or an "@#" command.
void app_proc(Code command);

// A macro defined inside code is deferred; one of the definition part is not.
enum class MacroPlace { definition_part, code };

// With the macro's name just read: appends the scrap of the name and its parameters. Leaves the
// token that spoilt the list in `next_control`, and `code::ignore` if none did.
void app_macro_head(MacroPlace place);

}  // namespace mavo
