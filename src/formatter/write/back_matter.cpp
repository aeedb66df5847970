/*
 * Finishes the main TeX file and then writes the files it inputs. `phase3` first returns to the
 * document-wide language, since the helpers print from `params`. `write_lists` puts all its lines
 * for the main file out before it switches output, first to the index and then to the module list.
 * The file open at the end is closed by `phase3`.
 */
#include "formatter/write/back_matter.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/colors.hpp"
#include "core/console.hpp"
#include "core/file_names.hpp"
#include "core/input/get_line.hpp"
#include "core/names.hpp"
#include "core/options/requests.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/progress.hpp"
#include "core/style/parameters.hpp"
#include "formatter/texts.hpp"
#include "formatter/write/index.hpp"
#include "formatter/write/line_buffer.hpp"
#include "formatter/write/names.hpp"
#include "formatter/write/tex_file.hpp"
#include "formatter/write/translations.hpp"
#include "formatter/xref/records.hpp"

namespace mavo {
namespace {

void out_line(std::string_view text) {
  out_str(text);
  fin_line();
}

void out_run_information() {
  out_str(w_style.modules.info);
  out_line(cmd_ln_buf);
  out_line(nsprintf(" {%s}", languages[params.lan_no]));
}

void out_contents() {
  const CONTENTS& style = w_style.contents;
  // With 12 modules the line is the preamble, then "{12}", then the postamble; without contents,
  // TeX is told to finish here.
  out_line(params.contents ? nsprintf("%s{%i}%s", style.preamble, module_count, style.postamble)
                           : "\\vfill\\MAVOend");
}

void mod_print(const NAME_ENTRY& module) {
  out_str("\\:");
  forget_code();
  app(module_token(module.number));
  make_output();

  // The uses of a module that was never defined are listed latest first.
  std::vector<unsigned> uses = module_xrefs(module).uses.sections();
  if (module_xrefs(module).definitions.empty()) std::ranges::reverse(uses);
  footnote(Footnote::uses, uses);
  fin_line();
}

void write_module_list() {
  out_line(w_style.modules.preamble);
  for (const NAME_ENTRY* module : module_names()) mod_print(*module);
  out_line(w_style.modules.postamble);
}

void write_lists() {
  // Each name serves twice, in the "\input" line and to open the file, so the two have to agree.
  const std::string index_name = xpn_name(w_style.index.tex);
  const std::string modules_name = xpn_name(w_style.modules.tex);

  if (params.make_index) out_line("\\input " + index_name);
  if (params.module_list) {
    out_line("\\input " + modules_name);
    fin_line();
    out_run_information();
  }
  // This is the last line for the main file, as `switch_tex_file` below redirects whatever
  // follows.
  out_contents();

  if (params.make_index) {
    writing(true, index_name);
    if (writing_to_console()) print_char('\n');
    switch_tex_file(index_name);
    write_index();
  }
  if (params.module_list) {
    writing(!params.make_index, modules_name);
    switch_tex_file(modules_name);
    write_module_list();
  }
}

}  // namespace

void phase3() {
  phase = 3;
  // The last section may have left a language of its own. `lan_no` is set along with it because
  // the run information looks up the language's name by that number.
  params.language = global_params.language;
  params.lan_no = lan_num(params.language);
  params.N_mode = false;

  if (params.no_xref && !params.contents) {
    fin_line();
    out_contents();
  } else {
    write_lists();
  }
  close_tex_file();

  print_text_in(wt_style.color_info, "\nDone.");
  flush_console();
  chk_complete();
}

}  // namespace mavo
