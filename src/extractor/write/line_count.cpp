#include "extractor/write/line_count.hpp"

#include "core/colors.hpp"
#include "core/input/state.hpp"
#include "core/language_switch.hpp"
#include "core/output_file.hpp"
#include "core/program.hpp"

namespace mavo {
namespace {

constexpr unsigned kLinesPerDot = 100;
constexpr unsigned kLinesPerNumber = 500;

}  // namespace

// The input has ended by pass two, so its line counter is free; messages then show the output line.
void flush0() {
  if (phase != 2) return;
  const unsigned line = cur0_prms->line++;
  out_file->count_line();
  if (line % kLinesPerDot != 0) return;

  if (line % kLinesPerNumber == 0) {
    print_in(wt_style.color_line_num, "%u", line);
  } else {
    print_char('.');
  }
  flush_console();
}

void write_line(std::string_view text) {
  out_file->write(text);
  out_file->put('\n');
  flush0();
}

}  // namespace mavo
