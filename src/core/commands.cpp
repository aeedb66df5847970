/*
 * Reads command arguments through the shared cursor `loc`, which moves along the current line up
 * to limit(). Module names take the longest path: their characters are gathered across lines,
 * brought to one spelling and cut to a maximum length, and the result is looked up whole or as a
 * prefix. The other readers stay within one line.
 */
#include "core/commands.hpp"

#include <string>

#include "core/allocator.hpp"
#include "core/aux_file.hpp"
#include "core/bytes.hpp"
#include "core/control_codes.hpp"
#include "core/file_names.hpp"
#include "core/input/cursor.hpp"
#include "core/messages.hpp"
#include "core/options/parser.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/words.hpp"

namespace mavo {
namespace {

constexpr std::string_view kAbbreviation = "...";

// Only the extractor tells in which section a name without an end began.
void report_unended_name(std::string_view before_place, std::string_view after_place) {
  if (in_formatter()) return err0_print(Origin::mavodoc, "%s%s", before_place, after_place);
  err0_print(Origin::mavogen, "%s %s%s", before_place,
             mod_trans("beginning in module", module_count), after_place);
}

// Adds a character to a name, in a form that is the same whichever reader delivered the line.
void add_to_name(std::string& mod_text, char c) {
  // Leading blanks vanish and each run of blanks or tabs becomes one space, so names that differ
  // only in spacing or line breaks match.
  if (is_blank(c)) {
    if (mod_text.empty() || mod_text.back() == ' ') return;
    c = ' ';
  }
  if (c == ';') c = kTypedSemicolon;
  if (c == kShortComment && column_mode) c = '!';
  if (mod_text.size() < longest_name()) mod_text += c;
}

// Takes the words that need no such care, and the single blanks between them.
void add_plain_run(std::string& mod_text) {
  // The excluded characters are those that add_to_name converts or collect_name must examine.
  static constexpr ByteClass kPlain(
      [](char c) { return !is_blank(c) && c != '@' && c != ';' && c != kShortComment; });
  const char* const start = loc;
  // A blank at the start of a run is left to add_to_name, which can see how the name ends so far.
  // For "a  b" this takes "a ", add_to_name drops the second blank, and the next run takes "b".
  char* end = loc;
  while (end < limit() && (kPlain(*end) || (*end == ' ' && end > start && end[-1] != ' '))) ++end;
  mod_text += std::string_view(start, end).substr(0, longest_name() - mod_text.size());
  loc = end;
}

void collect_name(std::string& mod_text, char new_module) {
  for (std::size_t depth = 1;;) {
    // The test is > and not >=, so the character at limit() is still offered to the name before
    // the next line is fetched.
    if (loc > limit() && !next_line())
      return report_unended_name("Input ended in section name", "");
    add_plain_run(mod_text);
    if (*loc == '@') {
      const char next = loc[1];
      // `loc` stays on the '@', so the caller meets the new module's command next. The part
      // gathered so far is still looked up.
      if (ccode[next] == new_module) return report_unended_name("Section name", " didn't end");
      if (next == '<') ++depth;
      if (next == '>' && --depth == 0) {
        loc += 2;
        return;
      }
      // Takes the '@' here and its partner below, so the second '@' of "@@" cannot start another
      // pair. Nested "@<" and "@>" are kept in the name this way.
      add_to_name(mod_text, *loc++);
    }
    add_to_name(mod_text, *loc++);
  }
}

// The extractor goes on in the language it had, so its run has only a warning to show; the
// formatter counts the letter as an error.
void report_invalid_language(char letter) {
  report_error(Origin::common, nsprintf("! Invalid language command `@L%c' ignored", letter), true,
               in_formatter() ? Severity::error : Severity::warning);
}

}  // namespace

std::size_t longest_name() {
  // The row is read at the first call only; a count changed after that has no effect here.
  static const std::size_t longest = row_count("ln");
  return longest;
}

NAME_ENTRY* read_module_name(char new_module) {
  std::string mod_text;
  collect_name(mod_text, new_module);
  if (mod_text.size() == longest_name()) warn("\n! Section name too long: %.25s...", mod_text);

  std::string_view name = mod_text;
  // Blanks were already merged, so one removal is enough. It must precede the test for "...", or
  // "Sort... " would not count as an abbreviation.
  if (name.ends_with(' ')) name.remove_suffix(1);
  if (name.size() <= kAbbreviation.size() || !name.ends_with(kAbbreviation))
    return mod_lookup(name);
  name.remove_suffix(kAbbreviation.size());
  return prefix_lookup(name);
}

void read_language_command() {
  const char letter = loc < limit() ? *loc++ : ' ';
  switch (to_upper(letter)) {
    // The dialect mark is only looked at, not taken, so opt_args still finds it at `loc`. Without
    // the mark the flag is cleared.
    case 'C': params.is_Cpp = *loc == '+'; break;
    case 'N':
    case 'R': params.is_90 = *loc == '9'; break;
    case 'V':
    case 'X': break;
    default: report_invalid_language(letter);
  }
  opt_args(letter);
}

std::optional<std::string_view> read_output_file_name() {
  take_while(is_blank);
  if (loc >= limit()) return std::nullopt;

  std::string_view name = take_while([](char c) { return !is_blank(c); });
  if (name.starts_with('"')) name.remove_prefix(1);
  if (name.ends_with('"')) name.remove_suffix(1);
  if (name.size() > kLongestFileName) {
    err0_print(Origin::mavogen, "Output file name too long; allowed only %d characters",
               kLongestFileName);
  }
  return name.substr(0, kLongestFileName);
}

char read_preprocessor_word() {
  // Scans with a local pointer, so an unknown word leaves `loc` where it was.
  char* end = loc;
  while (end < limit() && is_letter(*end)) ++end;
  const char code = is_mcmd({loc, end});
  if (code == 0) return 0;

  loc = end;
  take_while(is_blank);
  return code;
}

}  // namespace mavo
