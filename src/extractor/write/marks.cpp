#include "extractor/write/marks.hpp"

#include "core/format.hpp"
#include "core/output_file.hpp"
#include "extractor/pass_two.hpp"
#include "extractor/write/output_language.hpp"
#include "extractor/write/sink.hpp"

namespace mavo {
namespace {

bool marks_are_written() { return params.line_info && !cur_state().in_directive; }

void prn_mod_num(Format format, unsigned section) {
  if (!marks_are_written()) return;
  if (writing_fortran()) begin_ready_made_line();
  out_str(nsprintf(format, comment_char(), section, end_comment_char[lan_num(out_language)]));
}

}  // namespace

void out_section_start(unsigned section) { prn_mod_num("%c* %ld: *%c\n", section); }

void out_section_end(unsigned section) { prn_mod_num("%c* :%ld *%c\n", section); }

// No file has the mark until it has been written: the line that it cuts short, if any, needs no
// mark after it, since this one follows.
void out_line_mark(Token mark) {
  if (!marks_are_written()) return;
  last_line_mark = {.line = mark.line(), .file = mark.file()};

  char first = params.language == Language::tex ? '%' : '#';
  if (writing_fortran()) {
    begin_ready_made_line();
    first = line_char();
  } else {
    end_begun_line();
  }
  out_str(last_line_mark.text(first) + '\n');
  last_line_mark.written_to = out_file;
  last_line_mark.next_output_line = out_file->line();
}

}  // namespace mavo
