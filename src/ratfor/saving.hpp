// Saving text to write later.
//
// Fortran often wants the pieces of a construct in another order than Ratfor has them, or more than
// once. A saved text has its modules and macros expanded, but its keywords are translated only when
// it is written.

#pragma once

#include <string>
#include <string_view>

#include "extractor/source_lines.hpp"
#include "extractor/tokens.hpp"

namespace mavo::ratfor {

// A saved text that is written later, away from where it stands, and must still know the lines
// of its tokens then.
struct PlacedText {
  std::string tokens;
  LineNotes lines;
};

// Moves the token that was just peeked at to the end of `text`, along with whatever it shields from
// macro expansion. A backquote goes on shielding until the next one.
void keep(Token token, std::string& text);
void keep(Token token, PlacedText& text);

// Saves up to `stop_after`, which is dropped, or up to one of `stops_before`, which is left to be
// read. If `stop_after` is ')' or '}', its partner has been read already; if 0, there is none.
std::string save_out(char stop_after, std::string_view stops_before = {});
PlacedText save_placed(char stop_after, std::string_view stops_before = {});

// Saves up to a `separator` that stands outside all parentheses.
std::string save_item(char separator);

// Saves the rest of a statement.
inline std::string save_statement() { return save_out(';', "}"); }

// Saves the kept comments that come next, and drops empty lines: neither may part a keyword from
// what belongs to it.
std::string save_comments();

// Reads the '(' that must follow the keyword of the innermost construct. False, after a message, if
// something else does: then the construct must be given up.
bool open_parenthesis();

// Saves the parentheses that come next and what they hold; nothing, after a message, if none do.
std::string save_parenthesized();

// A saved text without its comments.
std::string bare(std::string_view text);

}  // namespace mavo::ratfor
