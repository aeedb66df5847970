// Spelling the one-byte tokens in the language of the output.

#pragma once

#include <string_view>

namespace mavo {

// Writes a one-byte token and returns it; but an erased byte gives a blank, a bracket what it was
// written as, and the '{' of translated Ratfor written::kBlock.
char out_char(char token);

// Writes a character that means nothing to the token writer.
char out_dflt(char c);

// Takes all the tokens that are such characters from the front of `unread`, and writes them.
void out_ordinary(std::string_view& unread);

// Writes the text of an operator.
void out_op(std::string_view text);

// Writes `digits` as a constant.
void out_constant(std::string_view digits);

}  // namespace mavo
