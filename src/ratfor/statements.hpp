// The body of a construct: a block in braces, another construct, or a simple statement.

#pragma once

#include <string>

#include "extractor/tokens.hpp"

namespace mavo::ratfor {

// Writes the body that follows the head of a construct, one level further in.
void stmt();

// Passes what may stand between a head and its body: an automatic ';', empty lines, and comments,
// which are written.
void skip_to_body();

// Does that and reads a '{', or warns that there is none.
void open_block();

// Writes a block whose '{' has been read.
void copyd();

// Reads `token`, or warns that it is missing.
void char_after(char token);

// Looks for a word that continues a construct, such as "else". The comments on the way belong after
// the construct if there is no such word, so they are held until the caller knows. The marks on the
// way wait too, but come out before anything that follows them, the comments included.
class HeldComments {
 public:
  Token skip_newlines();
  void flush();

 private:
  std::string text_;
};

}  // namespace mavo::ratfor
