#include "formatter/write/tex_part.hpp"

#include "core/control_codes.hpp"
#include "core/input/state.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/style/parameters.hpp"
#include "formatter/scan/control_codes.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/write/line_buffer.hpp"
#include "formatter/write/muted_files.hpp"
#include "formatter/write/names.hpp"
#include "formatter/write/translations.hpp"

namespace mavo {
namespace {

// A line that held nothing but commands must not become an empty one, which would end a paragraph.
void drop_blank_output() {
  if (out_buf.text().find_first_not_of(' ') == std::string_view::npos) out_buf.clear();
}

// Copies text up to a bar or a command, and returns that.
Code copy_TeX() {
  for (;;) {
    if (loc > limit()) {
      drop_blank_output();
      fin_line();
      if (!next_line()) return code::new_module;
    }
    out_str(take_while([](char c) { return !is_one_of(c, "|@%"); }));
    const char c = *loc++;
    if (c == '|') return c;
    if (c != '@') {
      out_copied(c);
    } else if (*loc == '@') {
      out(*loc++);
    } else {
      drop_blank_output();
      const Code command = take_control_code();
      return command == code::big_line_break ? take_preprocessor_word() : command;
    }
  }
}

// Goes back to the letter of the command, and has the scanner read it with its argument.
void take_argument() {
  --loc;
  get_control_code();
}

// Returns the token to go on with: the command itself, as a rule.
Code obey(Code command) {
  switch (command) {
    case '|': return output_C() == code::new_module ? code::new_module : code::ignore;
    case code::math_break: out('|'); break;
    case code::begin_meta: out_str(w_style.misc.meta.TeX.begin); break;
    case code::end_meta: out_str(w_style.misc.meta.TeX.end); break;
    case code::begin_zundo: params.N_mode = true; break;
    case code::toggle_output: out_skip(); break;
    case code::invisible_cmnt: drop_rest_of_line(); break;

    case code::xref_roman:
    case code::xref_wildcard:
    case code::xref_typewriter:
    case code::module_name: take_argument(); break;
    case code::TeX_string:
      take_argument();
      err0_print(Origin::mavodoc, "TeX string should be in code text only");
      break;

    case code::protect_code:
      if (*loc != '|') err0_print(Origin::mavodoc, "@p should be immediately followed by '|'");
      output_protect = true;
      break;

    case kNoControlCode: report_invalid_code(); return code::ignore;

    default:
      if (lays_out_code(command)) err0_print(Origin::mavodoc, "You can't do that in TeX text");
      if (is_language_command(command)) obey_language_command(command);
  }
  return command;
}

}  // namespace

void trns_TeX() {
  the_part = SectionPart::tex;
  parsing_mode = ParsingMode::outer;
  do {
    next_control = obey(copy_TeX());
  } while (!ends_code(next_control));
  output_protect = false;
}

}  // namespace mavo
