// The characters that mean something to TeX, and how to make them stand for themselves.

#pragma once

#include <string>
#include <string_view>

namespace mavo {

// Whether `c` needs a backslash before it to be printed.
constexpr bool is_tex_special(char c) {
  switch (c) {
    case ' ':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\\':
    case '^':
    case '_':
    case '`':
    case '{':
    case '}':
    case '~': return true;
    default: return false;
  }
}

// `text` with a backslash before each such character.
inline std::string esc_buf(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (is_tex_special(c)) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace mavo
