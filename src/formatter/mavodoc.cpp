// mavodoc, the document formatter.
//
// The document is read twice: once to learn its names, and once to write it out as TeX. A third
// pass, over the name table, adds the index and the list of modules.

#include <string_view>

#include "core/allocator.hpp"
#include "core/colors.hpp"
#include "core/common.hpp"
#include "core/console.hpp"
#include "core/control_codes.hpp"
#include "core/messages.hpp"
#include "core/names.hpp"
#include "core/params.hpp"
#include "formatter/operators.hpp"
#include "formatter/scan/control_codes.hpp"
#include "formatter/scraps.hpp"
#include "formatter/texts.hpp"
#include "formatter/write/back_matter.hpp"
#include "formatter/write/index.hpp"
#include "formatter/write/output_stack.hpp"
#include "formatter/write/sections.hpp"
#include "formatter/write/tex_file.hpp"
#include "formatter/xref/phase_one.hpp"
#include "formatter/xref/records.hpp"

namespace mavo {
namespace {

void make_tables() {
  alloc_xrefs();
  tok_mem.allocate();
  scrp_info.allocate();
  ini_operators();
  ini_control_codes();
}

void print_heading(std::string_view heading) { print_text_in(wt_style.color_info, heading); }

void see_wstatistics() {
  print_heading("\n\nMEMORY USAGE STATISTICS:\n");
  name_dir.print_statistics("names", ",");
  see_xref_statistics();
  name_bytes().print_statistics("bytes", ";");

  print_heading(" parsing required\n");
  scrp_info.print_statistics();
  tok_mem.print_statistics();
  see_stack_statistics();

  print_heading(" sorting required");
  print(" %u level(s).\n", sort_levels());
  mem_avail();
}

}  // namespace
}  // namespace mavo

int main(int argc, char** argv) {
  using namespace mavo;
  ini_program(Program::formatter);
  common_init(argc, argv);
  make_tables();
  prn_codes();
  begin_tex_file();

  phase1();
  phase2();
  phase3();

  if (params.statistics) see_wstatistics();
  wrap_up();
}
