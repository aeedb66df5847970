// The stack of open files: the document at the bottom, and one level for each include file above.

#pragma once

#include <string_view>

namespace mavo {

// Start-up: opens the document and its change file (none if that name is empty).
void open_document(std::string_view name, std::string_view change_name);

// Opens both again, at their first lines.
void reopen_document();

// The file that the include command on the current line names, as it is written there.
std::string_view name_on_include_line();

// Carries out the include command that is the current line. Returns whether a file was opened; if
// it has a change file of its own, that has yet to be primed.
bool open_include();

// Whether one more level of inclusion is allowed. If not, says so.
bool has_room_for_level();

// Goes back to the file that included the current one.
void close_include();

// Whether the current level reads a change file that is its own.
bool has_own_change_file();

}  // namespace mavo
