#include "formatter/write/definitions.hpp"

#include <string>

#include "core/format.hpp"
#include "core/input/state.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/scoped.hpp"
#include "core/style/parameters.hpp"
#include "formatter/operators.hpp"
#include "formatter/scan/control_codes.hpp"
#include "formatter/scan/scopes.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/scan/strings.hpp"
#include "formatter/scan/tex_code.hpp"
#include "formatter/scan/tex_escapes.hpp"
#include "formatter/scan/tokenizer.hpp"
#include "formatter/scraps.hpp"
#include "formatter/write/headings.hpp"
#include "formatter/write/line_buffer.hpp"
#include "formatter/write/muted_files.hpp"
#include "formatter/write/parse.hpp"
#include "formatter/write/token_scraps.hpp"
#include "formatter/write/translations.hpp"

namespace mavo {
namespace {

// The function for each kind of head leaves the first token of the body in `next_control`.

// Makes the scrap of an item of a head, and reads on.
void end_item() {
  app_scrap(cat::expr, kMath);
  advance();
}

void app_blank() {
  app(' ');
  app_scrap(cat::expr, kNonMath);
}

// The form "@f name model".
bool app_formatted_name() {
  if (next_control == code::identifier) {
    app_identifier();
  } else if (cur_module != nullptr) {
    app(module_token(cur_module->number));
  }
  app_str("\\ ");
  if (advance() != code::identifier) return false;
  app_identifier();
  return true;
}

// The form "@f `character category".
bool app_formatted_character() {
  app_typewriter('`' + esc_buf(get_TeX().value_or("")));
  app_str("\\ ");
  if (advance() != code::constant) return false;
  app_str(nsprintf("\\QO{%s}", id_text));
  return true;
}

void app_format_head() {
  const TeXAsC as_c;
  advance();
  const bool is_name = next_control == code::identifier || next_control == code::module_name;
  if (is_name ? app_formatted_name() : next_control == '`' && app_formatted_character()) {
    app_scrap(cat::expr, kEitherMode);
    app_scrap(cat::semi, kEitherMode);
    parse_params.after_include = false;  // The model may be a word such as "$IF".
    advance();
  } else {
    err0_print(Origin::mavodoc, "Improper format definition");
  }
}

// The string itself is the body.
void app_limbo_head() {
  const TeXAsC as_c;
  if (advance() != code::string) err0_print(Origin::mavodoc, "A string must follow @l");
}

void app_operator() {
  if (next_control == code::dot_const) {
    app_typewriter(
        nsprintf("%c%s%c", wt_style.dot_constant_begin, id_text, wt_style.dot_constant_end));
  } else if (next_control == code::identifier) {
    err0_print(Origin::mavodoc,
               "For future compatibility, please use syntax .NAME. for overloading dot operators");
    app_identifier();
  } else {
    app('{');
    app_overload(next_control);
    app('}');
  }
}

// The form "@v operator text model".
void app_overload_head() {
  if (valid_op(advance()) == nullptr) return;
  app_operator();
  app_scrap(cat::expr, kMath);
  app_blank();
  if (advance() != code::string) return;
  app_string();
  end_item();
  if (valid_op(next_control) == nullptr) return;
  app_blank();
  app_operator();
  end_item();
}

// The form "@w name text", where the text is a string, a control word, or '.' for the name as a
// control word.
void app_replacement_head() {
  if (advance() != code::identifier) return;
  const std::string name(id_text);
  app_identifier();
  app_blank();

  if (advance() == code::string) {
    app_string();
  } else if (next_control == '.') {
    app_typewriter("\\\\" + esc_buf(name));
  } else if (next_control == '\\' && advance() == code::identifier) {
    app_typewriter("\\\\" + esc_buf(id_text));
  } else {
    return;
  }
  end_item();
}

// The outer macros of Fortran and TeX have a syntax of their own, and are all body.
bool names_a_macro(Code command, Language language) {
  if (command == code::definition || command == code::undefinition) {
    return is_c_like(language) || language == Language::verbatim;
  }
  return command == code::DUV_definition || command == code::m_ifdef || command == code::m_ifndef ||
         command == code::m_undef;
}

void app_command_head(Code command) {
  if (!names_a_macro(command, params.language)) {
    advance();
    return;
  }
  const TeXAsC as_c;
  if (advance() == '[') {
    app_str("\\Qauto");
    get_string('[');
    app_str(id_text);
    advance();
  } else if (next_control == '*' && command == code::DUV_definition) {
    app_str("$*$ ");  // The macro may call itself.
    advance();
  }
  if (next_control != code::identifier) {
    return err0_print(Origin::mavodoc, "Improper macro definition: expected identifier");
  }
  app_macro_head(MacroPlace::definition_part);
  if (next_control == code::ignore) advance();
}

void app_head(Code command) {
  const Scoped as_code(params.N_mode, false);
  app_proc(command);
  if (command <= code::macro_def) app_scrap(cat::expr, kEitherMode);
  switch (command) {
    case code::formatt: return app_format_head();
    case code::limbo_text: return app_limbo_head();
    case code::op_def: return app_overload_head();
    case code::macro_def: return app_replacement_head();
    default: return app_command_head(command);
  }
}

void typeset_definition(bool with_heading) {
  const Code command = next_control;
  const bool shown = is_shown(command);
  const Scoped in_body(ok_to_define, false);

  app_muting_state();
  app_str("\\QP");
  if (with_heading) app_hdr("defs");
  {
    // An "@v" shows its operators as they would look without it.
    const Scoped overloads(params.overloads, params.overloads && command != code::op_def);
    app_head(command);
    outr_parse();
  }
  if (params.defn_semi && command == code::DUV_definition) app_scrap(cat::semi, kEitherMode);

  if (shown) {
    // A definition is no verbatim text in any language, so its names need fonts and escapes.
    const Scoped as_code(params.N_mode, false);
    fin_C();
  } else {
    forget_code();
  }
}

}  // namespace

void trns_defn(bool after_commentary) {
  the_part = SectionPart::definition;
  parsing_mode = ParsingMode::outer;
  if (next_control >= code::begin_code) return;

  if (after_commentary) out_str("\\QY");
  app_muting_state();
  typeset_definition(after_commentary);
  while (next_control < code::begin_code) typeset_definition(false);
}

}  // namespace mavo
