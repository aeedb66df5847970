// The lines of Fortran output that are no part of a statement.
//
// A comment can come anywhere, even in the middle of another. Each therefore builds its lines in a
// buffer of its own, and whatever it interrupted goes on afterwards as if nothing had happened.

#pragma once

#include <cstdint>

namespace mavo {

enum class CommentKind : std::uint8_t {
  kept,       // A comment of the source.
  block,      // The lines between "@(" and "@)".
  note,       // A "$COMMENT", or a message of the program's own.
  ready_made  // One line that brings its own first column: a mark or a compiler directive.
};

// From here on, characters go to comment_out.
void begin_comment(CommentKind kind);
bool comment_is_open();
void comment_out(char c);

// Each does nothing when no such comment is open. A ready-made line ends at its newline.
void end_kept_comment();
void end_meta_comment();

}  // namespace mavo
