// Pass two writes the code files: first the outer definitions, then the unnamed module with all
// the modules that it calls.

#include "extractor/write/phase2.hpp"

#include <string_view>

#include "core/colors.hpp"
#include "core/input/state.hpp"
#include "core/messages.hpp"
#include "core/program.hpp"
#include "extractor/token_store.hpp"
#include "extractor/write/decoder.hpp"
#include "extractor/write/fortran_line.hpp"
#include "extractor/write/output_files.hpp"
#include "extractor/write/output_language.hpp"
#include "extractor/write/output_stack.hpp"
#include "extractor/write/output_state.hpp"
#include "extractor/write/sink.hpp"
#include "extractor/write/truncation.hpp"

namespace mavo {
namespace {

void use_global_params() {
  params = global_params;
  frz_params();
  set_output_file(params.language);
}

void start_output() {
  phase = 2;
  use_global_params();
  rst_out(false);
  cur0_prms->line = 1;
  print_in(wt_style.color_info,
           "\nWriting the %soutput file(s):", params.temp_files ? "temporary " : "");
  print_text("  ");
  flush_console();
}

// The text without its last newline, which must not be protected like the others.
std::string_view outer_text(const TEXT_INFO& definition) {
  bool ends_line = false;
  for (const Token token : tokens(definition.tokens)) {
    if (token.kind() == TokenKind::module_reference || token.kind() == TokenKind::section_mark)
      confusion("copy outer", "Macros defs have strange char");
    ends_line = token.is(tok::kNewline);
  }
  return definition.tokens.substr(0, definition.tokens.size() - (ends_line ? 1 : 0));
}

void write_outer_definition(const TEXT_INFO& definition) {
  change_language(definition.text_language);
  output.out_state = OutState::symbol;
  output.protect = true;
  const T_OUTER& start = t_style.outer[params.lan_no];
  out_str(definition.kind == TextKind::outer_def ? start.def : start.undef);
  copy_out(outer_text(definition), false);
  output.protect = false;
  C_putc('\n');
}

void write_outer_definitions() {
  for (const TEXT_INFO& text : token_store.texts()) {
    if (text.kind != TextKind::outer_def && text.kind != TextKind::outer_undef) continue;
    write_outer_definition(text);
    use_global_params();
  }
}

void write_unnamed_module() {
  x_mod_a(kUnnamedModule);
  write_level();
  C_putc('\n');
}

void finish_output_files() {
  if (global_params.temp_files) cmp_outfiles();
  print_in(wt_style.color_info, "\nDone.");
}

}  // namespace

void phase2() {
  start_output();
  if (meaning(kUnnamedModule).equiv == nullptr) return warn("\n! No program text was specified.");
  truncate_identifiers();
  write_outer_definitions();
  write_unnamed_module();
  finish_output_files();
}

}  // namespace mavo
