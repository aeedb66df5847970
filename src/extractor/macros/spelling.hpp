// Tokens turned back into the characters that the author wrote.

#pragma once

#include <string>
#include <string_view>

#include "extractor/tokens.hpp"

namespace mavo {

enum class Spelling {
  plain,           // for a message
  stringized,      // for the inside of a string of the current language
  strings_intact,  // likewise, but the strings in the text keep their quotes as they are
};

// The spelling of `text` as ordinary text, with a blank only between two words.
std::string str_to_mb(std::string_view text, Spelling spelling = Spelling::plain);

// Appends the characters of one token, string or constant to `characters`, as ordinary text.
void paste1(Token unit, std::string& characters);

// Whether strings follow Fortran's rules at this point: in Fortran, and in translated Ratfor.
bool has_fortran_strings();

}  // namespace mavo
