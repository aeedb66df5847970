// Seeing the next token before deciding what to do with it.
//
// The translator reads the same output stack as the decoder. To peek is to bring a real token to
// the front of the top level: on the way finished levels are left, modules entered, macros expanded
// and marks written. The token stays there until it is skipped, saved or written, and the view of
// it lasts until the next peek after that. Strings and constants come whole.

#pragma once

#include <cstddef>
#include <string_view>

#include "core/scoped.hpp"
#include "extractor/source_lines.hpp"
#include "extractor/tokens.hpp"

namespace mavo::ratfor {

// How many brace blocks are being read.
inline int brace_level = 0;

// While this is set, macro calls and definitions are tokens like any other.
inline bool macros_held = false;

// The next token of a construct that is not yet complete.
Token peek();

// The next token after a construct that is complete, but might go on. Outside all blocks whatever
// follows may be in another language or for another file, so the text ends for this purpose at a
// section that begins in another language and before any command that leads away.
Token peek_beyond();

// The same, where the construct's last lines are still to be written. Unless what it finds goes on
// with the construct, the marks on the way belong after those lines, so they wait for them (see
// `write_held_marks`).
Token peek_after_construct();

// The next token as it stands in the top level, without anything being expanded, entered or
// written.
Token glance();

// What peeking gives when there is no more text.
inline bool is_end(Token token) { return token.is(tok::kErased); }

// Drops the token that was just peeked at.
void skip(Token token);

// Drops the next token if it is this one.
bool accept(char token);

// Makes `tokens` the next to be read. This is how a missing delimiter is supplied.
void insert(std::string_view tokens);

// Whether the token is a comment that was kept for the output, or a meta-comment.
bool is_comment(Token token);

// While it lasts, `text` is all there is to read. A construct at the end of a saved text thus
// cannot look past it, and take the "else" of some other "if" for its own.
class [[nodiscard]] SavedTextReader {
 public:
  explicit SavedTextReader(std::string_view text);
  SavedTextReader(std::string_view text, const LineNotes& lines);
  ~SavedTextReader();

 private:
  Scoped<std::size_t> fence_;
};

// Whether there is such a reader.
bool in_saved_text();

}  // namespace mavo::ratfor
