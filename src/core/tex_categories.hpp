// TeX's category codes, by which the scanners of both programs read code in the language TeX.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/bytes.hpp"

namespace mavo {

// The values are TeX's own.
enum class TexCategory : std::uint8_t {
  escape,
  begin_group,
  end_group,
  math_shift,
  alignment_tab,
  end_of_line,
  parameter,
  superscript,
  subscript,
  ignored,
  space,
  letter,
  other,
  active,
  comment,
  invalid,
};

constexpr TexCategory usual_tex_category(char c) {
  switch (c) {
    case '\\': return TexCategory::escape;
    case '{': return TexCategory::begin_group;
    case '}': return TexCategory::end_group;
    case '$': return TexCategory::math_shift;
    case '&': return TexCategory::alignment_tab;
    case '\n': return TexCategory::end_of_line;
    case '#': return TexCategory::parameter;
    case '^': return TexCategory::superscript;
    case '_': return TexCategory::subscript;
    case '\0': return TexCategory::ignored;
    case '\t':
    case ' ': return TexCategory::space;
    case '~': return TexCategory::active;
    case '%': return TexCategory::comment;
    case '\x7F': return TexCategory::invalid;
    default: return is_letter(c) ? TexCategory::letter : TexCategory::other;
  }
}

// The category of every byte. The formatter's format commands may change it.
inline std::array<TexCategory, 256> TeX = [] {
  std::array<TexCategory, 256> table{};
  for (std::size_t c = 0; c < table.size(); ++c)
    table[c] = usual_tex_category(static_cast<char>(c));
  return table;
}();

}  // namespace mavo
