/*
 * Compares the line that the compiler would count with the one wanted for the next statement, and
 * closes the gap by blank lines or a new mark, which it records in last_line_mark.
 */
#include "extractor/write/statement_lines.hpp"

#include <cstdint>

#include "core/output_file.hpp"
#include "core/params.hpp"
#include "extractor/pass_two.hpp"
#include "extractor/write/line_count.hpp"
#include "extractor/write/output_language.hpp"

namespace mavo {
namespace {

// Behind by more than this, one mark is shorter than the blank lines.
constexpr std::uint32_t kMostBlankLines = 8;

// A directive must stay one line.
bool statements_are_aligned() {
  return params.line_info && !cur_state().in_directive && !writing_own_statements;
}

}  // namespace

void align_statement() {
  if (!statements_are_aligned()) return;
  const SourceLine wanted = head_line.known() ? head_line : place_of_last_token();
  if (!wanted.known()) return;

  LineMarkState& mark = last_line_mark;
  // A mark made in another output file, or naming another source file, says nothing about the
  // count here, so a new one is written.
  if (mark.written_to == out_file && mark.file == wanted.file) {
    const std::uint32_t counted = mark.counted_at(out_file->line());
    if (wanted.line == counted) return;
    if (wanted.line > counted && wanted.line - counted <= kMostBlankLines) {
      for (std::uint32_t behind = wanted.line - counted; behind > 0; --behind) write_line("");
      return;
    }
  }
  mark = {.line = wanted.line, .file = wanted.file};
  write_line(mark.text(line_char()));
  mark.written(*out_file);
}

}  // namespace mavo
