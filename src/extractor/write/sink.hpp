// Every character of the output passes through here, on its way to the line writer of its language.

#pragma once

#include <string_view>

#include "core/scoped.hpp"
#include "extractor/write/fortran_comments.hpp"
#include "extractor/write/text_lines.hpp"

namespace mavo {

// Prepares the line writers, once the options and the style file have been read.
void ini_line_writers();

// Write characters as they are. The first one for a file creates it.
void C_putc(char c);
void out_str(std::string_view text);

// Ends the current line, unless it is still empty.
void end_begun_line();

// Whether the last Fortran code was the '&' that carries a free-form statement over a line end.
bool statement_continues();

// Begins a line that Fortran's columns do not apply to, and that ends at the next newline.
void begin_ready_made_line();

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
