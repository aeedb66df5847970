// What each character means after '@'.
//
// Each program fills the table with codes of its own, under letters that the style input may
// change. The core knows only that a section's start has a higher code than a code part's, and
// that a higher one than a definition's.

#pragma once

#include <array>
#include <string_view>

namespace mavo {

inline constexpr char kNoControlCode = '\xFF';

// Any byte may index it; those beyond ASCII never have a code.
inline std::array<char, 256> ccode{};

// Empties the table, except that '@', '{' and '}' stand for themselves and '>' for 0.
void zero_ccodes();

// Gives `code` to its letters: those of the style input, or else `default_letters`. The code 0
// keeps the other program's letters, and always takes the defaults. Ends the run when the style
// input asks for a letter that is taken. `name` must be a literal.
void ini_ccode(std::string_view name, std::string_view default_letters, char code);

// Moves all letters of one code to another.
void reassign(char old_code, char new_code);

// Prints the listing if "-@" asked for it, and then ends the run unless a document was named.
void prn_codes();

}  // namespace mavo
