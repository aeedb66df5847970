/*
 * Takes the input once from start to end: first the limbo, then one section after another until
 * the input has ended. In a section, control goes through the TeX part, the definitions and the
 * code part, and the shared `next_control` tells each part which command ended the one before.
 * Every section starts with `params` copied afresh from `global_params`. Marks set along the way
 * wait in `next_name` until an identifier uses them up.
 */
#include "formatter/xref/phase_one.hpp"

#include "core/control_codes.hpp"
#include "core/input/get_line.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/program.hpp"
#include "core/progress.hpp"
#include "core/reserved.hpp"
#include "core/style/parameters.hpp"
#include "formatter/scan/control_codes.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/marks.hpp"
#include "formatter/scan/muting.hpp"
#include "formatter/scan/scopes.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/scan/tokenizer.hpp"
#include "formatter/xref/code_xref.hpp"
#include "formatter/xref/definitions.hpp"
#include "formatter/xref/records.hpp"
#include "formatter/xref/references.hpp"

namespace mavo {
namespace {

// Passes over TeX text up to a '|' or a command. The end of the input reads as a new section.
Code skip_TeX() {
  do {
    take_while([](char c) { return c != '@' && c != '|'; });
    // Below the limit the scan has stopped at '|' or '@', and the increment steps over either, so
    // take_control_code starts right after the '@'. At the limit the line is used up and the loop
    // fetches the next one.
    if (loc < limit()) return *loc++ == '|' ? '|' : take_control_code();
  } while (next_line());
  return code::new_module;
}

// Obeys the commands that mean the same in the limbo and in a TeX part.
void obey_text_command(Code command) {
  if (is_language_command(command)) obey_language_command(command);
  if (command == code::invisible_cmnt) drop_rest_of_line();
  if (command == code::toggle_output) toggle_muting();
  if (command == code::begin_zundo) params.N_mode = true;
}

void skip_limbo() {
  for (Code command = skip_TeX(); command != code::new_module; command = skip_TeX()) {
    obey_text_command(command);
    // begin_section copies `global_params` into `params`, so this copy carries the N_mode set in
    // the limbo into the sections.
    if (command == code::begin_zundo) global_params = params;
  }
}

void xref_TeX_part() {
  the_part = SectionPart::tex;
  do {
    next_control = skip_TeX();
    switch (next_control) {
      case '|': inner_xref(); break;
      case code::underline: next_name.xref_switch = true; break;
      case code::trace: obey_trace_command(); break;
      case code::xref_roman:
      case code::xref_wildcard:
      case code::xref_typewriter:
        take_control_text();
        xref_token(next_control);
        break;
      case code::module_name: take_module_name(); break;
      case code::big_line_break: next_control = take_preprocessor_word(); break;
      case kNoControlCode: next_control = code::ignore; break;  // The second pass reports it.
      default: obey_text_command(next_control); break;
    }
  } while (!ends_code(next_control));
}

void begin_unnamed_code() {
  unnamed_section = true;
  restore_options(global_params);
  resume_indexing();
  // The two marks wait in `next_name` for new_xref to apply them. xref_section drops a defd_switch
  // that no name has taken by the end of the section.
  if (w_style.misc.mark.fcn_name != 0 && !upper_case_code) {
    next_name.defd_switch = true;
    next_name.defd_type = DefinitionKind::function;
  }
}

void begin_module() {
  if (cur_module == nullptr) return;
  // The module's own parameters are about to replace the section's, so the language is kept to
  // tell whether they switch it.
  const Language language = params.language;
  params = cur_module->mod_info->params;
  frz_params();
  if (params.language != language) resume_indexing();
  module_xrefs(*cur_module).definitions.add_definition();
}

void xref_code_part() {
  the_part = SectionPart::code;
  // A section without code leaves before any parameters are replaced or column mode is started.
  if (next_control == code::new_module) return;
  if (next_control == code::begin_code) {
    begin_unnamed_code();
  } else {
    begin_module();
  }
  if (!params.N_mode) start_column_mode();

  while (next_control != code::new_module) {
    // The old command, begin_code or a module name, has been dealt with by now and is cleared
    // before the scan goes on.
    next_control = code::ignore;
    outr_xref();
    if (next_control == code::module_name) xref_module_use();
  }
  column_mode = unnamed_section = false;
}

void begin_section() {
  // The count goes up before the test, so with 100 rows the highest section number that passes is
  // 99.
  if (++module_count >= row_count("m")) overflow("section numbers", "m");
  chngd_module[module_count] = false;
  progress();
  params = global_params;
  frz_params();
  resume_indexing();
}

void xref_section() {
  begin_section();
  xref_TeX_part();
  xref_definitions();
  xref_code_part();
  // A mark that found no name here must not fall on the first name of the next section.
  next_name.defd_switch = next_name.typd_switch = false;
}

void read_limbo() {
  const Language before_limbo = params.language;
  skip_limbo();
  end_limbo(before_limbo);
}

}  // namespace

void phase1() {
  phase = 1;
  rst_input();
  reading(prms.front().source.name, false);
  read_limbo();
  bool change_exists = false;
  while (!input_has_ended) {
    xref_section();
    if (chngd_module[module_count]) change_exists = true;
  }

  // The index belongs to the last section, and any change may have changed it.
  chngd_module[module_count] = change_exists;
  output_on = true;
  mod_check();
}

}  // namespace mavo
