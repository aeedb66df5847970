#include "core/messages.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "core/bytes.hpp"
#include "core/colors.hpp"
#include "core/console.hpp"
#include "core/hooks.hpp"
#include "core/input/state.hpp"
#include "core/memory_table.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/style/parameters.hpp"
#include "core/style/position.hpp"
#include "platform/files.hpp"
#include "platform/system.hpp"
#include "platform/temporary_file.hpp"

namespace mavo {
namespace {

Severity worst = Severity::spotless;

// Where the console stood after a message that ended its line itself, as those about the options
// do. One that follows it at once begins on the next line all the same.
std::optional<std::size_t> own_line_ended_at;

void begin_message_line() {
  if (own_line_ended_at != console_count()) print_char('\n');
}

std::string_view origin_name(Origin origin) {
  constexpr std::string_view kNames[] = {"",       "COMMON", "MAVOGEN", "MAVODOC",
                                         "RATFOR", "MACROS", "STYLE"};
  return kNames[static_cast<std::size_t>(origin)];
}

void print_file_place(unsigned line, std::string_view kind, std::string_view name) {
  print(" (l. %u of %s file ", line, kind);
  print_in(wt_style.color_input_file, "%s)\n", name);
}

// The part of a line that has been read, then a new line up to the column where it ends. Each byte
// takes one column, so that the rest of the line starts in the right place.
void print_read_part(std::string_view text) {
  for (char c : text) print_char(c == '\t' || !is_ascii(c) ? ' ' : c);
  print_char('\n');
  print_text(std::string(text.size(), ' '));
}

void print_unread_part(std::string_view text) {
  for (char c : text) print_char(is_ascii(c) ? c : ' ');
}

void print_style_place() {
  const StylePosition& at = style_position;
  print_text(". ");
  print_file_place(at.s_line, "style", at.from_sprm ? "parameter buffer" : at.file_name);
  const std::string_view line = at.sbuf;
  const std::size_t split = std::min(at.sloc, line.size());
  print_read_part(line.substr(0, split));
  print_unread_part(line.substr(split));
  print_char('\n');
}

// The document's own file, one of its include files, or its change file.
void print_document_place(const DocumentPlace& place) {
  const ChangeFile* const change = prms[0].change;
  if (place.file == prms[0].source.name) {
    print(" (l. %u)\n", place.line);
  } else if (change != nullptr && place.file == change->input.name) {
    print_file_place(place.line, "change", place.file);
  } else {
    print_file_place(place.line, "include", place.file);
  }
}

void print_input_place() {
  if (const std::optional<DocumentPlace> place = place_in_document()) {
    print_document_place(*place);
  } else if (changing) {
    const INPUT_PRMS& change = cur_prms().change->input;
    print_file_place(change.line, "change", change.name);
  } else if (incl_depth == 0) {
    print(" (l. %u)\n", cur_prms().source.line);
  } else {
    print_file_place(cur_prms().source.line, "include", cur_prms().source.name);
  }

  char* const split = std::clamp(loc, cur0_prms->buffer, limit());
  if (split > cur0_prms->buffer) print_read_part({cur0_prms->buffer, split});
  print_unread_part({split, limit()});
  if (*limit() == '|') print_char('|');  // The formatter's guard at the end of a module name.
  print_char(' ');
  err_happened = true;
}

void print_verdict() {
  print_char('\n');
  print_in(wt_style.color_info, "[%s:", program_name());
  print_text("  ");
  switch (worst) {
    case Severity::spotless: print_in(wt_style.color_info, "No errors were found."); break;
    case Severity::warning:
      print_in(wt_style.color_warning, "%cDid you see the warning message(s) above?", beep(1));
      break;
    case Severity::error:
      print_in(wt_style.color_error, "%cPardon me, but I think I spotted something wrong.",
               beep(1));
      break;
    case Severity::fatal:
      print_in(wt_style.color_fatal, "%cThat was a fatal error, my friend.", beep(2));
      break;
  }
  print_in(wt_style.color_info, "]\n");
  set_color(COLOR::normal);
}

// A table of `what` that holds `count` elements, the count of `row` or the largest it can have.
[[noreturn]] void table_full(std::string_view what, const MEM_ENTRY& row, std::uint32_t count) {
  const std::string advice =
      count < row.max
          ? nsprintf("Use command-line option \"-y%s...\" to override default.", row.abbrev)
          : std::string(row.remedy());
  fatal(Origin::none, "!! Sorry, CAPACITY EXCEEDED:  ",
        nsprintf("Too many %s: current number is %lu, absolute max is %lu.  %s", what, count,
                 row.max, advice));
}

}  // namespace

void raise_history(Severity severity) { worst = std::max(worst, severity); }

void report_error(Origin origin, std::string_view text, bool end_sentence, Severity severity) {
  const bool begins_line = origin != Origin::none && origin != Origin::style;
  // No document is open yet: a message of the options is a line of its own.
  const bool ends_own_line = begins_line && !cur0_prms;
  if (begins_line) begin_message_line();
  set_color(COLOR::red);
  if (origin != Origin::none) print("! (%s):  ", origin_name(origin));
  print_text(text);

  if (origin == Origin::style) {
    print_style_place();
  } else if (begins_line) {
    if (end_sentence) print_char('.');
    if (ends_own_line) {
      print_char('\n');
    } else {
      print_input_place();
    }
  }
  flush_console();
  set_color(wt_style.color_ordinary);
  raise_history(severity);
  if (ends_own_line) own_line_ended_at = console_count();
}

void report_warning(std::string_view text) {
  set_color(wt_style.color_warning);
  print_text(text);
  set_color(wt_style.color_ordinary);
  raise_history(Severity::warning);
  if (!cur0_prms && text.ends_with('\n')) own_line_ended_at = console_count();
}

char beep(int count) {
  if (!params.beeps) return '!';
  while (--count > 0) print_char('\a');
  return '\a';
}

void fatal(Origin origin, std::string_view text, std::string_view more) {
  begin_message_line();
  if (origin != Origin::none) print_in(wt_style.color_fatal, "! (%s):  ", origin_name(origin));
  print_in(wt_style.color_fatal, "%s", text);
  report_error(Origin::none, more, false);
  raise_history(Severity::fatal);
  wrap_up();
}

void confusion(std::string_view where, std::string_view what) {
  beep(3);
  fatal(Origin::none, "\n!!! I'M CONFUSED; this shouldn't happen.  PLEASE REPORT THIS!!!  ",
        nsprintf("\n    At %s:  %s.", where, what));
}

void overflow(std::string_view what, std::string_view abbrev) {
  const MEM_ENTRY* row = find_row(abbrev);
  if (!row)
    fatal(Origin::none, "!! Sorry, CAPACITY EXCEEDED:  ", nsprintf("%s contents too long.", what));
  table_full(what, *row, row->nunits);
}

void overflow_at_maximum(std::string_view what, std::string_view abbrev) {
  const MEM_ENTRY* row = find_row(abbrev);
  if (!row) confusion("overflow_at_maximum", "No such row of the memory table");
  table_full(what, *row, row->max);
}

void new_sprm(std::string_view key, int value) {
  overflow(
      nsprintf("Please increase style-file parameter `%s' from current value of %i;", key, value));
}

void out_error(std::string_view file_name) {
  fatal(Origin::common, "!! Output error (no more quota?): ", file_name);
}

void wrap_up() {
  // The last block of a file is written only now, and may be the one that fills the disk.
  const std::optional<std::string> unwritten = platform::FileWriter::close_all();
  if (unwritten && worst != Severity::fatal) out_error(*unwritten);

  print_verdict();
  cls_files();
  platform::TemporaryFile::remove_all();
  const bool console_written = platform::FileWriter::standard_output().flush();
  platform::exit_program(worst <= Severity::warning && console_written ? 0 : 1);
}

}  // namespace mavo
