// Hands each character to the line writer of its language.
//
// The output file must be open. Code does not come here directly but through the sink, which sees
// to that; the header of a file, which is written while it is being opened, does.

#pragma once

#include <string_view>

#include "core/scoped.hpp"
#include "extractor/write/fortran_comments.hpp"
#include "extractor/write/text_lines.hpp"

namespace mavo {

// Prepares the line writers, once the options and the style file have been read.
void ini_line_writers();

// Write characters as they are.
void put_char(char c);
void put_text(std::string_view text);
void put_run(std::string_view run);  // At least one character, and no newline.

// Whether the current line holds anything yet.
bool line_is_begun();

// Whether the last Fortran code was the '&' that carries a free-form statement over a line end.
bool statement_continues();

// Begins Fortran lines that are no part of a statement.
void begin_fortran_comment(CommentKind kind);

// The two ends of a meta-comment in a Fortran-like language. `output.meta_mode` is to be changed
// first.
void begin_meta_lines(CommentKind kind);
void end_meta_lines();

// While it lives, output begins on a line of its own, ahead of the one that was being written.
class [[nodiscard]] InterposedLines {
 public:
  InterposedLines();

 private:
  Scoped<TextLine> line_;
  Scoped<bool> at_line_start_;
};

}  // namespace mavo
