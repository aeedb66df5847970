// C's backslash escapes, as style files and some constants of a document use them.

#pragma once

#include <string>
#include <string_view>

namespace mavo {

// Takes one escape off the front of `text`, which begins just after the backslash, and returns its
// character. With nothing after it, the backslash stands for itself.
char esc_char(std::string_view& text);

// The value of a hexadecimal digit; 0 for any other character.
int ctoi(char digit);

// `text` with its backslashes and unprintable bytes written as escapes.
std::string escaped(std::string_view text);

}  // namespace mavo
