/*
 * Runs the steps of pass two in their fixed order. Settings are reset first, identifiers are
 * truncated before the two writers run, and temporary files are compared with the old ones only
 * when all text is out. Without an unnamed module it stops at a warning, so even the outer
 * definitions are not written.
 */
#include "extractor/write/phase2.hpp"

#include "core/colors.hpp"
#include "core/input/state.hpp"
#include "core/messages.hpp"
#include "core/program.hpp"
#include "core/style/parameters.hpp"
#include "extractor/pass_one.hpp"
#include "extractor/settings.hpp"
#include "extractor/token_store.hpp"
#include "extractor/write/decoder.hpp"
#include "extractor/write/fortran_line.hpp"
#include "extractor/write/outer_definitions.hpp"
#include "extractor/write/output_files.hpp"
#include "extractor/write/output_stack.hpp"
#include "extractor/write/sink.hpp"
#include "extractor/write/truncation.hpp"

namespace mavo {
namespace {

void start_output() {
  phase = 2;
  // The texts no longer know their source form, and a file can have but one.
  if (document.has_free_form) global_params.free_form[lan_num(Language::fortran90)] = true;
  // Copies the global record into use, so the free-form switch above has to be set before it.
  use_params(global_params);
  rst_out(false);
  cur0_prms->line = 1;
  print_in(wt_style.color_info,
           "\nWriting the %soutput file(s):", params.temp_files ? "temporary " : "");
  print_text("  ");
  flush_console();
}

void write_unnamed_module() {
  x_mod_a(kUnnamedModule);
  // Writes from the level that x_mod_a() has just pushed, so the two calls cannot change places.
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
