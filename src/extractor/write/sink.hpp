// Every character of the code passes through here. The first one for a file creates it, so a
// language that has nothing to say leaves no file behind.

#pragma once

#include <string_view>

#include "extractor/write/line_writers.hpp"
#include "extractor/write/output_files.hpp"

namespace mavo {

// Write characters as they are.
inline void C_putc(char c) {
  need_output_file();
  put_char(c);
}

inline void out_str(std::string_view text) {
  if (text.empty()) return;
  need_output_file();
  put_text(text);
}

// The same, faster, for a word or other text that holds no newline.
inline void out_run(std::string_view run) {
  if (run.empty()) return;
  need_output_file();
  put_run(run);
}

// Ends the current line, unless it is still empty.
inline void end_begun_line() {
  if (line_is_begun()) C_putc('\n');
}

// Begins a line that Fortran's columns do not apply to, and that ends at the next newline.
inline void begin_ready_made_line() {
  need_output_file();
  begin_fortran_comment(CommentKind::ready_made);
}

}  // namespace mavo
