// The code extractor: a literate document in, compilable files out.
//
// Pass one (scan/) stores the document's macros and modules as token texts. Pass two (write/)
// follows the module references from the unnamed module down, has the macros expanded (macros/)
// and Ratfor translated, and lays the lines out as each language wants them. Both passes stand on
// the macro processor, and all three on the records in this folder.

#include "core/allocator.hpp"
#include "core/colors.hpp"
#include "core/common.hpp"
#include "core/control_codes.hpp"
#include "core/hooks.hpp"
#include "core/messages.hpp"
#include "core/names.hpp"
#include "core/params.hpp"
#include "core/translator.hpp"
#include "extractor/macros/builtins.hpp"
#include "extractor/scan/codes.hpp"
#include "extractor/scan/sections.hpp"
#include "extractor/token_store.hpp"
#include "extractor/write/line_writers.hpp"
#include "extractor/write/output_files.hpp"
#include "extractor/write/output_stack.hpp"
#include "extractor/write/phase2.hpp"

namespace mavo {
namespace {

void allocate_tables() {
  ini_line_writers();
  alloc_Rat();
  allocate_token_stores();
  ini_output_stack();
  ini_output_files();
}

void see_tstatistics() {
  print_text_in(wt_style.color_info, "\n\nMEMORY USAGE STATISTICS:\n");
  flush_console();
  name_dir.print_statistics("names", ",");
  token_store.text_info().print_statistics("replacement texts", ",");
  deferred_store.text_info().print_statistics("deferred texts", ";");
  name_bytes().print_statistics("bytes", ",");
  token_store.tok_mem().print_statistics("tokens", ",");
  deferred_store.tok_mem().print_statistics("deferred tokens", ".");
  mem_avail();
}

}  // namespace

// To the extractor one spelling is one identifier, whatever its language or category, and a name
// needs no preparing: its `Meaning` starts out empty.
bool names_match(const NAME_ENTRY& /*name*/, cat::Category /*category*/) { return true; }
void ini_p(NAME_ENTRY& /*name*/, cat::Category /*category*/) {}
void ini_node(NAME_ENTRY& /*name*/) {}
void open_tex_file() {}

}  // namespace mavo

int main(int argc, char** argv) {
  using namespace mavo;

  ini_program(Program::extractor);
  ini_output_files();  // The options may already name some.
  common_init(argc, argv);
  allocate_tables();
  ini_control_codes();
  prn_codes();
  ini_internal_fcns();

  phase1();
  phase2();

  if (params.statistics) see_tstatistics();
  wrap_up();
}
