#include "formatter/write/code_part.hpp"

#include <span>
#include <string_view>
#include <vector>

#include "core/input/state.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/style/parameters.hpp"
#include "formatter/scan/scopes.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/scan/tokenizer.hpp"
#include "formatter/scraps.hpp"
#include "formatter/write/headings.hpp"
#include "formatter/write/line_buffer.hpp"
#include "formatter/write/muted_files.hpp"
#include "formatter/write/names.hpp"
#include "formatter/write/parse.hpp"
#include "formatter/write/translations.hpp"
#include "formatter/xref/records.hpp"

namespace mavo {
namespace {

// Reads the first token of the code, which in some languages begins on the line after the heading.
void start_code() {
  if (!params.N_mode && start_column_mode()) {
    next_control = code::ignore;
    return;
  }
  if (has_automatic_line_ends()) drop_rest_of_line();
  resume_after_name();
}

// Reads the "=", "==" or "+=" after a module's name; anything else is left in `next_control`.
bool take_equals_sign() {
  const TeXAsC as_c;
  advance();
  while (next_control == '+') advance();

  if (next_control == '=' || next_control == code::eq_eq) return true;
  if (next_control != code::compound_assignment) {
    err0_print(Origin::mavodoc, "You need an = sign after the section name");
    return false;
  }
  if (assignment_token == Assignment::plus) return true;
  err0_print(
      Origin::mavodoc,
      "Invalid compound assignment after section name; please use one of `=', `==', or `+='");
  return false;
}

// Appends a text of the style file, in which \1 to \7 are layout like the grammar's own.
void app_misc(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] == '\\' && next >= '1' && next <= '7') {
      app(static_cast<Token>(tok::INDENT + (text[++i] - '1')));
    } else {
      app(text[i]);
    }
  }
}

void app_module_heading(const NAME_ENTRY& module, bool is_first_part) {
  app(tok::BACKUP);
  app(tok::BACKUP);
  app(module_token(module.number));
  app_str(is_first_part ? "${}\\QSQ{}$" : "${}\\PQ{}$");
  app_misc(w_style.misc.named_preamble);
  app(tok::FORCE);
  app_scrap(cat::ignore_scrap, kNonMath);
}

// The code may switch languages as it likes; its translation begins in the one it began in.
void typeset_code(const PARAMS& options) {
  parse_code_part();
  restore_options(options);
  fin_C();
}

void typeset_unnamed_code() {
  restore_options(global_params);
  start_code();
  app_hdr("code");
  typeset_code(global_params);
}

void typeset_module(const NAME_ENTRY& module) {
  const auto& [definitions, uses] = module_xrefs(module);
  const bool is_first_part = !definitions.empty() && definitions.front().mod_num == module_count;

  params = module.mod_info->params;
  frz_params();
  if (take_equals_sign()) start_code();
  app_module_heading(module, is_first_part);
  typeset_code(module.mod_info->params);

  if (!is_first_part) return;
  const std::vector<unsigned> parts = definitions.sections();
  footnote(Footnote::definitions, std::span(parts).subspan(1));
  footnote(Footnote::uses, uses.sections());
}

}  // namespace

void trns_code() {
  the_part = SectionPart::code;
  parsing_mode = ParsingMode::outer;
  if (next_control == code::new_module) return;

  out_str("\\QY");
  app_muting_state();
  app_str("\\QP");
  if (next_control == code::begin_code || cur_module == nullptr) {
    typeset_unnamed_code();
  } else {
    typeset_module(*cur_module);
  }
}

}  // namespace mavo
