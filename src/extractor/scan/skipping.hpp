// Passing over text that is not code: the limbo, TeX parts, the formatter's definitions and the
// branches of conditionals that were not taken. Only the commands in it matter.

#pragma once

namespace mavo {

// Skips to the next command that the caller may care about, carrying out language commands on the
// way, and returns its code; the arguments of the command are still unread. `last_code` is the
// command before. A closing "@>" gives code::kIgnore, and so does the end of diverted input. With
// `stop_at_bar`, a '|' is taken and returned too.
char skip_ahead(char last_code, bool stop_at_bar = false);

// Skips a control text up to its "@>". False when another command ended it.
bool skip_control_text();

// Carries out the language command of that code, whose letter or "L" has just been read.
void switch_language(char command);

}  // namespace mavo
