/*
 * Turns what follows an "@" into a token, an action or a text for the scanner. `ini_control_codes`
 * must fill `ccode` first, since `take_control_code` looks each letter up there.
 * `get_control_code` then tries three things in turn: commands that `obey` can finish at once,
 * language commands, and those that carry an argument or pass through as tokens. Results travel
 * through shared state: texts in `id_text`, modules in `cur_module`, and marks for the coming
 * identifier in `next_name`. Helpers that look at `loc[-1]` or step back from `loc` rely on the
 * command letter having just been taken.
 */
#include "formatter/scan/control_codes.hpp"

#include <algorithm>
#include <string_view>

#include "core/commands.hpp"
#include "core/control_codes.hpp"
#include "core/hooks.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/options/requests.hpp"
#include "core/program.hpp"
#include "core/style/parameters.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/marks.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/scan/strings.hpp"

namespace mavo {
namespace {

// Each character of `letters` selects the same code, so "aA" makes "@a" and "@A" one command. A
// row with `code::ignore` makes its letters known but without effect, so they are not reported as
// invalid.
struct Command {
  std::string_view name;
  std::string_view letters;
  Code code;
};

// The order decides which of two commands is blamed when a style file gives them one letter.
constexpr Command kCommands[] = {
    {"new_module", " \t*", code::new_module},
    {"begin_code", "aA", code::begin_code},
    {"module_name", "<", code::module_name},
    {"definition", "dD", code::definition},
    {"undefinition", "uU", code::undefinition},
    {"DUV_definition", "mM", code::DUV_definition},
    {"formatt", "fF", code::formatt},
    {"toggle_output", {&kToggleOutput, 1}, code::toggle_output},
    {"ascii_constant", "'\"", code::ascii_constant},
    {"verbatim", "=", code::verbatim},
    {"line_break", "\\", code::line_break},
    {"TeX_string", "tT", code::TeX_string},
    {"L_switch", "L", code::L_switch},
    {"begin_C", "cC", code::begin_C},
    {"begin_RATFOR", "rR", code::begin_RATFOR},
    {"begin_FORTRAN", "n", code::begin_FORTRAN},
    {"begin_zundo", "N", code::begin_zundo},
    {"begin_TEX", "xX", code::begin_TEX},
    {"join", "&", code::join},
    {"underline", "_", code::underline},
    {"defd_at", "[", code::defd_at},
    {"implicit_reserved", "`]", code::implicit_reserved},
    {"invisible_cmnt", "%", code::invisible_cmnt},
    {"Compiler_Directive", "?", code::Compiler_Directive},
    {"switch_math_flag", "$", code::switch_math_flag},
    {"xref_roman", "^", code::xref_roman},
    {"xref_typewriter", ".", code::xref_typewriter},
    {"xref_wildcard", "9", code::xref_wildcard},
    {"pseudo_semi", ";\x14", code::pseudo_semi},  // The fixed-form reader re-codes the ';'.
    {"pseudo_expr", "e", code::pseudo_expr},
    {"pseudo_colon", ":", code::pseudo_colon},
    {"limbo_text", "l", code::limbo_text},
    {"op_def", "vV", code::op_def},
    {"macro_def", "wW", code::macro_def},
    {"thin_space", ",", code::thin_space},
    {"math_break", "|", code::math_break},
    {"big_line_break", "#", code::big_line_break},
    {"no_line_break", "~", code::no_line_break},
    {"begin_meta", "(", code::begin_meta},
    {"end_meta", ")", code::end_meta},
    {"new_output_file", "oO", code::new_output_file},
    {"begin_bp", "{", code::begin_bp},
    {"USED_BY_OTHER", "}bB", code::ignore},
    {"no_mac_expand", "!", code::no_mac_expand},
    {"USED_BY_OTHER", "q", code::ignore},
    {"no_index", "-", code::no_index},
    {"yes_index", "+", code::yes_index},
    {"protect_code", "p", code::protect_code},
    {"trace", "012", code::trace},
};

// Stands in for a module name that could be neither found nor entered.
constexpr std::string_view kSubstituteModule = R"(!!! {\it Incompatible} !!!)";

// The style setting governs only the defined mark; the reference counts as a definition either
// way.
void mark_as_defined() {
  if (w_style.misc.mark.generic_name != 0) {
    next_name.defd_switch = true;
    next_name.defd_type = DefinitionKind::generic_name;
  }
  next_name.xref_switch = true;
}

// Here the setting governs everything: at 0 the command leaves no mark at all.
void mark_as_type() {
  if (w_style.misc.mark.exp_type == 0) return;
  next_name.defd_switch = next_name.typd_switch = next_name.xref_switch = true;
  next_name.defd_type = DefinitionKind::explicit_type;
}

// Obeys a command that is no token. Returns false for any other.
bool obey(Code command) {
  switch (command) {
    case code::defd_at: mark_as_defined(); break;
    case code::implicit_reserved: mark_as_type(); break;
    case code::underline: next_name.xref_switch = true; break;
    case code::switch_math_flag: math_flag = !math_flag; break;
    case code::trace: obey_trace_command(); break;
    case code::no_index: index_flag = false; break;
    case code::yes_index: force_indexing(); break;
    case code::invisible_cmnt:
      // A second '%', as in "@%%", also asks for the blank lines to be eaten. It must be taken
      // before the rest of the line is dropped.
      if (take_one_of("%")) eat_blank_lines = true;
      drop_rest_of_line();
      break;
    case code::begin_zundo:
      err0_print(Origin::mavodoc, "@N ignored; must appear before beginning of code part");
      break;
    default: return false;
  }
  return true;
}

// The text has at least one character, so "@=@>" does not end it.
void take_verbatim_text() {
  const std::string_view rest = rest_of_line();
  // With "a@>" left on the line, `end` is 1, the text is "a" and `loc` moves on by 3. Without an
  // "@>" the text is the whole rest of the line.
  const std::size_t end = rest.find("@>", 1);
  id_text = rest.substr(0, end);
  if (end != std::string_view::npos) {
    loc += end + 2;
    return;
  }
  drop_rest_of_line();
  err0_print(Origin::mavodoc, "Verbatim string didn't end");
}

// If no name can be read, the scanner gets `code::ignore` and `id_text` keeps its old value.
Code take_output_file_name() {
  const auto name = read_output_file_name();
  if (!name) return code::ignore;
  id_text = *name;
  return code::new_output_file;
}

}  // namespace

void ini_control_codes() {
  // Clearing comes first, or it would wipe out the entries made below.
  zero_ccodes();
  ccode['/'] = code::line_break;  // Whatever letters the style file gives that command.
  for (const Command& command : kCommands) ini_ccode(command.name, command.letters, command.code);
}

Code take_control_code() {
  const char letter = *loc++;
  // No command has a letter beyond ASCII, and the rest of such a character goes with it.
  if (!is_ascii(letter)) take_while(continues_character);
  // Kept for `is_shown`, which tells "@F" from "@f" by it; the next command overwrites it.
  upper_case_code = is_upper(letter);
  return ccode[letter];
}

std::optional<Code> get_control_code() {
  const Code command = take_control_code();
  // This comes before the language test, so "@N" gets its message in `obey` and switches nothing.
  if (obey(command)) return std::nullopt;
  if (is_language_command(command)) {
    obey_language_command(command);
    return code::begin_language;
  }
  switch (command) {
    case code::xref_roman:
    case code::xref_wildcard:
    case code::xref_typewriter:
    case code::TeX_string: take_control_text(); return command;
    case code::module_name: take_module_name(); return command;
    case code::verbatim: take_verbatim_text(); return command;
    case code::new_output_file: return take_output_file_name();
    // The command letter is itself the opening quote, so it is handed on as the delimiter.
    case code::ascii_constant: return get_string(loc[-1]);
    case code::big_line_break: return take_preprocessor_word();
    case code::begin_bp: return '{';
    case code::Compiler_Directive:
      // A directive is read as a short comment, which ends with its line. `doing_cdir` makes
      // `copy_comment` put a backslash before characters special to TeX.
      long_comment = false;
      doing_cdir = true;
      return code::begin_comment;
    case kNoControlCode:
      // Both passes read the same input, so only the first complains.
      if (phase == 1) report_invalid_code();
      return code::ignore;
    default: return command;
  }
}

void report_invalid_code() {
  // `loc` is past the whole character. For one of three bytes, two steps back from its last byte
  // reach the first.
  const char* first = loc - 1;
  while (continues_character(*first)) --first;
  err0_print(Origin::mavodoc, "Invalid `@%s' ignored", std::string_view(first, loc));
}

void obey_language_command(Code command) {
  // The letter of a command such as "@c" is put back, so that `read_language_command` sees it;
  // "@L" needs no such step.
  if (command != code::L_switch) --loc;
  read_language_command();
  // Before the first module, the settings now in force become the global ones too.
  if (module_count == 0) global_params = params;
  follow_options();
  // The line reader has taken the command for a statement, and ended it with a ';'.
  if (has_automatic_line_ends()) drop_rest_of_line();
}

// The digit is the level, so "@2" sets `tracing` to 2. A letter that is no digit changes nothing.
void obey_trace_command() {
  if (is_digit(loc[-1])) tracing = loc[-1] - '0';
}

void take_control_text() {
  id_text = take_while([](char c) { return c != '@'; });
  // The search stops only at an '@', so it may have run beyond the line; `loc` is brought back to
  // the limit.
  if (loc >= limit()) {
    loc = limit();
    return err0_print(Origin::mavodoc, "Control text didn't end");
  }
  loc += 2;
  // Any '@' ends the text. In "@^a@@b@>" the text is "a", the error is given, and reading resumes
  // at "b".
  if (loc[-1] != '>') err0_print(Origin::mavodoc, "Control codes are forbidden in control text");
}

Code take_preprocessor_word() {
  const Code word = read_preprocessor_word();
  return word == code::ignore ? code::big_line_break : word;
}

// Ask before another "@" command is taken, because the answer for a format depends on
// `upper_case_code`. Kinds without an option are shown.
bool is_shown(Code command) {
  const ShownDefinitions& shown = params.show_defs;
  switch (command) {
    case code::formatt: return upper_case_code ? shown.upper_formats : shown.formats;
    case code::limbo_text: return shown.limbo_texts;
    case code::op_def: return shown.operators;
    case code::macro_def: return shown.identifiers;
    case code::definition: return shown.outer_macros;
    case code::DUV_definition: return shown.macros;
    default: return true;
  }
}

void take_module_name() {
  cur_module = read_module_name(code::new_module);
  // `cur_module` is replaced here so that later code need not deal with a null from
  // `read_module_name`.
  if (cur_module == nullptr) cur_module = mod_lookup(kSubstituteModule);
  // A pending "@_" ends at the module name instead of reaching the identifier after it.
  next_name.xref_switch = false;
}

}  // namespace mavo
