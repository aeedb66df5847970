// Writing identifiers and section numbers, in code and in the index alike.

#pragma once

#include <span>
#include <string_view>

#include "core/names.hpp"

namespace mavo {

// Names are written behind "\protect", so that LaTeX can move them into headings ("@p").
inline bool output_protect = false;

// The macro that sets a reserved word, and the one that sets any other word of the current
// language. Intrinsic functions and keywords have fonts of their own; the ordinary font is what
// the word would have without them, as the name of a component does, whatever it spells.
std::string_view reserved_font(const NAME_ENTRY& name);
std::string_view identifier_font(const NAME_ENTRY& name);
std::string_view ordinary_font(const NAME_ENTRY& name);

// Words of the code need their special characters escaped; the author's index entries are TeX.
enum class Spelling { escaped, as_tex };

// Writes a name as the argument of its macro, then its "@w" text and the section that defines it.
void out_name(Spelling spelling, const NAME_ENTRY& name);

// Writes a section number, with a mark if the change file has touched the section. `out_reference`
// wraps the number as the style file asks.
void out_mod(unsigned section);
void out_reference(unsigned section);

// Writes a footnote, on a line of its own, that lists `sections`; `kind` picks
// the macro that words it. An empty list gives no footnote.
enum class Footnote : char { definitions = 'A', uses = 'U' };
void footnote(Footnote kind, std::span<const unsigned> sections);

}  // namespace mavo
