// Spelling the one-byte tokens in the language of the output.
//
// The token store has one code for each operator, however it was typed, and no blanks. Here the
// operators get the spelling that the compiler wants, and blanks come back where two tokens would
// otherwise read as one.

#pragma once

#include <string_view>

namespace mavo {

// Writes a one-byte token.
void out_char(char token);

// Writes a character that means nothing to the token writer.
void out_dflt(char c);

// Takes all the tokens that are such characters from the front of `unread`, and writes them.
void out_ordinary(std::string_view& unread);

// Writes the text of an operator.
void out_op(std::string_view text);

// Writes `digits` as a constant.
void out_constant(std::string_view digits);

}  // namespace mavo
