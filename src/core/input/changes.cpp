/*
 * Merges a change file into the document as it is read. prime_the_change_buffer finds the next
 * "@x" and holds the line after it; chk_change compares that with the current source line and, on
 * a match, skips the replaced lines up to "@y". read_replacement_line then delivers lines up to
 * "@z" and primes the next change. `changing`, `cur0_prms` and `loc` say which file is current, so
 * they must move together. The change file is read straight through, so changes have to follow the
 * order of the document.
 */
#include "core/input/changes.hpp"

#include <optional>

#include "core/bytes.hpp"
#include "core/input/input_ln.hpp"
#include "core/input/levels.hpp"
#include "core/input/lines.hpp"
#include "core/input/state.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/scoped.hpp"
#include "core/translator.hpp"

namespace mavo {
namespace {

ChangeFile& change_file() { return *cur_prms().change; }

void report_command(Format message) {
  loc = cur0_prms->buffer + 2;
  err0_print(Origin::common, message);
}

// The character after the '@' that begins the change file's current line, if one does. The
// commands of a change file may be written in either case, and an include is refused here.
std::optional<char> take_command() {
  INPUT_PRMS& input = change_file().input;
  if (input.text().size() < 2 || input.buffer[0] != '@') return std::nullopt;
  char& command = input.buffer[1];
  // The letter is folded in the buffer itself, so the callers need test only the small one. Other
  // commands keep their case.
  if (is_one_of(command, "XYZI")) command = to_lower(command);
  if (command == 'i') report_command("Sorry, no includes allowed in change file");
  return command;
}

bool is_among(std::optional<char> command, std::string_view commands) {
  return command && is_one_of(*command, commands);
}

// Between the changes, a few commands say how the first line of each is to be read.
void obey_reading_command(std::string_view command, CHANGE_PARAMS& reading) {
  // The prefix is optional: "@lc" and "@c" reach the same case.
  if (command.starts_with('l')) {
    command.remove_prefix(1);
    if (command.empty()) report_command("Missing language character after @L");
  }
  // Just the character after the letter is examined, so "n9" already chooses Fortran 90 and "c+"
  // C++.
  const bool is_90 = command.size() > 1 && command[1] == '9';
  const bool is_Cpp = command.size() > 1 && command[1] == '+';
  switch (command.empty() ? ' ' : to_upper(command[0])) {
    case 'C':
      reading.language = is_Cpp ? Language::cpp : Language::c;
      reading.column_mode = false;
      break;
    case 'N': reading.language = is_90 ? Language::fortran90 : Language::fortran; break;
    case 'R':
      if (Rat_OK("Language change ignored"))
        reading.language = is_90 ? Language::ratfor90 : Language::ratfor;
      break;
    case 'V': reading.language = Language::verbatim; break;
    case 'X': reading.language = Language::tex; break;
    case '[': reading.column_mode = true; break;
    case ']': reading.column_mode = false; break;
    default: report_command("Invalid @ command in change file");
  }
}

// Reads a line of the change file with that file's own settings, not the document's.
bool read_in_own_terms(ChangeFile& change) {
  // The settings belong to the change file and last from one change to the next, while the scoped
  // values give the document its own back after each line.
  const CHANGE_PARAMS& reading = change.change_prms;
  const Scoped language(params.language, reading.language);
  const Scoped language_number(params.lan_no, lan_num(reading.language));
  const Scoped mode(parsing_mode, reading.parsing_mode);
  const Scoped columns(column_mode, reading.column_mode);
  return input_ln(change.input);
}

// Lines here that hold no command are passed over silently, so a change file may have remarks
// between its changes. False means that the file has ended.
bool skip_to_next_change(ChangeFile& change) {
  while (read_in_own_terms(change)) {
    const std::optional<char> command = take_command();
    if (command == 'x') return true;
    if (is_among(command, "yz")) {
      report_command("Where is the matching @x?");
    } else if (command) {
      obey_reading_command(change.input.text().substr(1), change.change_prms);
    }
  }
  return false;
}

// Skipping empty lines means that a change is matched by its first line with text in it.
bool read_first_line_of_change(ChangeFile& change) {
  while (read_in_own_terms(change)) {
    if (!change.input.text().empty()) return true;
  }
  err0_print(Origin::common, "Change file ended after @x");
  return false;
}

// Undoes the switch to the change file, and puts the scan at the start of the source line already
// in the buffer.
void back_to_source() {
  changing = false;
  cur0_prms = &cur_prms().source;
  loc = cur0_prms->buffer;
}

// A change may run on beyond the end of an include file, unless it is that file's own.
bool read_replaced_line() {
  // cur_prms() is asked anew each time round, because closing an include file changes which source
  // is being read.
  while (!input_ln(cur_prms().source)) {
    if (has_own_change_file()) {
      err0_print(Origin::common, "DUV file ended during a change");
      return false;
    }
    close_include();
  }
  return true;
}

// Reads both files in step up to "@y". A line that differs is replaced all the same.
bool skip_replaced_lines(ChangeFile& change) {
  bool all_matched = true;
  for (;;) {
    // The change file is read first, so that "@y" ends the loop before another source line is
    // taken. If "a" has matched and the change goes on with "b" and "@y", one more source line is
    // read, for "b". On success `changing` stays true, and the replacement lines come next.
    changing = true;
    if (!input_ln(change.input)) {
      err0_print(Origin::common, "Change file ended before @y");
      return false;
    }
    const std::optional<char> command = take_command();
    if (command == 'y') break;
    if (is_among(command, "xz")) report_command("Where is the matching @y?");

    changing = false;
    if (!read_replaced_line()) return false;
    if (cur_prms().source.text() != change.input.text()) all_matched = false;
  }
  if (!all_matched) report_command("Hmm... some of the preceding lines failed to match");
  return true;
}

}  // namespace

void prime_the_change_buffer() {
  ChangeFile& change = change_file();
  changing = true;
  // The second step runs only if an "@x" was found. If either fails, `pending` is false and
  // chk_change lets all further lines through.
  change.pending = skip_to_next_change(change) && read_first_line_of_change(change);
  back_to_source();
}

void chk_change() {
  ChangeFile& change = change_file();
  if (!change.pending || change.input.text() != cur_prms().source.text()) return;
  // Cleared as soon as the change is used, so that it cannot match again and chk_complete does not
  // report it.
  change.pending = false;
  prn_where = true;
  if (!skip_replaced_lines(change)) back_to_source();
}

bool read_replacement_line() {
  INPUT_PRMS& input = change_file().input;
  if (!input_ln(input)) {
    err0_print(Origin::common, "Change file ended without @z");
    // Supplying the missing "@z" lets an unfinished change close in the usual way below.
    set_line(input, "@z");
  }
  const std::optional<char> command = take_command();
  if (is_among(command, "xy")) report_command("Where is the matching @z?");
  // A misplaced "@x" or "@y" has been reported but is still delivered as a line. False means that
  // the change is over and the source is current again, its buffer still holding the last line
  // replaced.
  if (command != 'z') return true;
  prime_the_change_buffer();
  prn_where = true;
  return false;
}

void chk_complete() {
  ChangeFile& change = change_file();
  // A change still pending is one that no source line matched. Those after it in the file have not
  // been read, so this one alone is reported.
  if (!change.pending) return;
  // For the length of the message the change file is made current, at the end of the line that
  // failed to match; the scoped values then restore the old place.
  const Scoped from_change_file(changing, true);
  const Scoped file(cur0_prms, &change.input);
  const Scoped position(loc, change.input.limit);
  err0_print(Origin::common, "Change file entry did not match");
}

}  // namespace mavo
