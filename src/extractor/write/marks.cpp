#include "extractor/write/marks.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/format.hpp"
#include "core/output_file.hpp"
#include "extractor/pass_two.hpp"
#include "extractor/write/output_language.hpp"
#include "extractor/write/sink.hpp"

namespace mavo {
namespace {

// How a mark's line begins, as it was decided where the mark stands.
enum class Start : std::uint8_t { anywhere, own_line, fortran_comment };

struct Mark {
  Start start;
  std::string text;
  std::optional<LineMarkState> names;  // For a line mark, the document's line that it names.
};

OutputFile* holding_for = nullptr;  // The file whose marks wait, while they do.
OutputFile* held_for = nullptr;     // The file of those that wait.
std::vector<Mark> held;

bool marks_are_written() { return params.line_info && !cur_state().in_directive; }

// No file has a line mark until it has been written: the line that it cuts short, if any, needs no
// mark after it, since this one follows.
void write_mark(const Mark& mark) {
  if (mark.names) last_line_mark = *mark.names;
  if (mark.start == Start::fortran_comment) begin_ready_made_line();
  if (mark.start == Start::own_line) end_begun_line();
  out_str(mark.text);
  if (mark.names) last_line_mark.written(*out_file);
}

void put_mark(Mark mark) {
  need_output_file();
  if (out_file == holding_for) {
    held_for = out_file;
    held.push_back(std::move(mark));
    return;
  }
  if (out_file == held_for) write_held_marks();
  write_mark(mark);
}

void prn_mod_num(Format format, unsigned section) {
  if (!marks_are_written()) return;
  put_mark(
      {.start = writing_fortran() ? Start::fortran_comment : Start::anywhere,
       .text = nsprintf(format, comment_char(), section, end_comment_char[lan_num(out_language)]),
       .names = std::nullopt});
}

}  // namespace

void out_section_start(unsigned section) { prn_mod_num("%c* %ld: *%c\n", section); }

void out_section_end(unsigned section) { prn_mod_num("%c* :%ld *%c\n", section); }

void out_line_mark(Token mark) {
  if (!marks_are_written()) return;
  const LineMarkState names = {.line = mark.line(), .file = mark.file()};
  const bool fortran = writing_fortran();
  const char first = fortran ? line_char() : params.language == Language::tex ? '%' : '#';
  put_mark({.start = fortran ? Start::fortran_comment : Start::own_line,
            .text = names.text(first) + '\n',
            .names = names});
}

// A construct may look beyond its end more than once, and the first look may have left its file.
MarksHeldBack::MarksHeldBack() : file_(holding_for, held.empty() ? out_file : held_for) {}

void write_held_marks() {
  if (held.empty()) return;
  const std::vector<Mark> marks = std::exchange(held, {});
  held_for = nullptr;
  for (const Mark& mark : marks) write_mark(mark);
}

}  // namespace mavo
