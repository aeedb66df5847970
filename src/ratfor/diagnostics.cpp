/*
 * Words the translator's errors and warnings, sends them to the console and into the output, and
 * ends the run when the text runs out inside a construct. The place comes from the construct
 * stack: the innermost level tells what is being expanded, the outermost which unit it is in.
 */
#include "ratfor/diagnostics.hpp"

#include <string>

#include "core/bytes.hpp"
#include "core/colors.hpp"
#include "core/console.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/names.hpp"
#include "core/params.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/write/message_output.hpp"
#include "ratfor/constructs.hpp"

namespace mavo {

void report_in_ratfor(Severity severity, std::string_view text) {
  using ratfor::cmd_name;
  const ratfor::ConstructLevel& inner = ratfor::innermost();
  const ratfor::ConstructLevel& outer = ratfor::outermost();
  const std::string message = nsprintf(
      "RATFOR %s (Output l. %u in %s):  %s."
      "  Expanding \"%s\" (loop level %d) beginning at output line %u."
      "  In \"%s %s\" beginning at line %u.",
      severity == Severity::error ? "ERROR" : "WARNING", output_line(),
      params.out_fnames[lan_num(out_language)], text, cmd_name(inner.cmd), inner.loop_level,
      inner.start_line, cmd_name(outer.cmd), name_of(outer.unit), outer.start_line);

  print("\n%s\n", message);
  out_msg(message);
  set_color(wt_style.color_ordinary);
  raise_history(Severity::error);
}

namespace ratfor {

void output_ended(std::string_view where) {
  RAT_error(Severity::error, "Output ended %s", where);
  // `fatal` must not return, since this function promises its callers the same.
  fatal(Origin::ratfor, "ABORTING!");
}

char first_character(Token token) {
  std::string_view text = token.bytes();
  // An identifier's spelling is looked up by number in `name_dir`, and a literal gives its
  // contents; an empty or unprintable start yields '?'.
  if (token.is_identifier()) text = name_dir[token.name()].text;
  if (token.is_literal()) text = token.contents();
  return !text.empty() && is_printable(text.front()) ? text.front() : '?';
}

}  // namespace ratfor
}  // namespace mavo
