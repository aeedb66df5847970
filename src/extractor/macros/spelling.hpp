// Tokens turned back into the characters that the author wrote.
//
// Tokens keep no blanks, so a spelling has them only where two words would run together.

#pragma once

#include <string>
#include <string_view>

#include "extractor/tokens.hpp"

namespace mavo {

enum class Spelling {
  plain,           // For a message.
  stringized,      // For the inside of a string of the current language.
  strings_intact,  // Likewise, but the strings in the text keep their quotes as they are.
};

// The spelling of `text` as ordinary text, with a blank only between two words.
std::string str_to_mb(std::string_view text, Spelling spelling = Spelling::plain);

// Appends the characters of one token, string or constant to `characters`, as ordinary text.
void paste1(Token unit, std::string& characters);

// The quote of the current language's strings.
char usual_quote();

// A spelling between two quotes, as the contents of a string. Where the same quote would end the
// string early it gets a guard: an escape that is meant for the compiler alone.
std::string in_quotes(std::string_view characters, char quote);

// `text` without its guards, for the functions that take a string apart again.
std::string without_guards(std::string_view text);

}  // namespace mavo
