/*
 * Runs the pass that writes the TeX file: it rewinds the input, writes the header and the limbo
 * text, and then typesets sections until the input ends. A section starts from the global
 * parameters and goes through its TeX part, its definitions and its code in that order.
 * `in_module` carries over from one section to the next whether an opening still waits for its
 * `\fi`.
 */
#include "formatter/write/sections.hpp"

#include <string>

#include "core/aux_file.hpp"
#include "core/console.hpp"
#include "core/file_names.hpp"
#include "core/format.hpp"
#include "core/input/get_line.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/options/requests.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/progress.hpp"
#include "core/style/parameters.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/scan/tex_escapes.hpp"
#include "formatter/write/code_part.hpp"
#include "formatter/write/definitions.hpp"
#include "formatter/write/limbo.hpp"
#include "formatter/write/line_buffer.hpp"
#include "formatter/write/names.hpp"
#include "formatter/write/tex_file.hpp"
#include "formatter/write/tex_part.hpp"

namespace mavo {
namespace {

constexpr std::size_t kLongestHeader = 299;
constexpr std::size_t kLongestClosingLine = 99;

// A section is open. One that runs into a muted file stays so until typesetting is on again.
bool in_module = false;

std::string last_include_file;

void out_header() {
  const W_MISC& misc = w_style.misc;
  const LATEX& latex = misc.LaTeX;
  const FORMAT& format = misc.format;
  const std::string header =
      nsprintf("\n\\Qbegin[%s;%s]{%s;%s} {%s} {%s} {%s}", latex.class_options,
               latex.package_options, latex.class_name, latex.package, misc.TeXindent,
               misc.codeindent, w_style.contents.tex) +
      nsprintf("\n{{%s%s} {%s} {%s%s} {%s%s} {%s%s} {%s} {%s%s} {%s}}", format.reserved,
               format.RESERVED, format.short_id, format.id, format.ID, format.outer_macro,
               format.OUTER_MACRO, format.DUV_macro, format.DUV_MACRO, format.intrinsic,
               format.keyword, format.KEYWORD, format.typewriter) +
      nsprintf("\n{%s} {%s;%s} {%s}", w_style.index.encap_prefix, misc.doc_preamble,
               misc.doc_postamble, w_style.index.name);
  // The limit applies to the text before `xpn_name`, so the line written may differ in length.
  if (header.size() > kLongestHeader) overflow("temp0");
  out_str(xpn_name(header));
  fin_line();
}

// Tells the package which file the sections that follow come from.
void note_include_file() {
  if (this_include_file() == last_include_file) return;
  last_include_file = this_include_file();
  out_str("\\QIF{" + esc_buf(last_include_file) + "}");
  fin_line();
}

void open_section() {
  if (in_module || !output_on) return;
  in_module = true;
  // Reads the character that `loc` has just passed, so this must run before the TeX part moves
  // `loc` on.
  out_str(loc[-1] == '*' ? "\\QN" : "\\QM");
  out_mod(module_count);
  out_str(". ");
}

void close_section() {
  // If output stops in section 4 and returns in section 6, nothing is closed or opened in between,
  // and the one `\fi` names section 6.
  if (!in_module || !output_on) return;
  in_module = false;
  out_composed("\\fi % End of " + mod_trans("module", module_count), kLongestClosingLine);
  fin_line();
  out_buf.write_empty_line();
}

void typeset_section() {
  // Drops what the section before changed in `params`; a change that is to last must also be made
  // in `global_params`.
  params = global_params;
  frz_params();
  // Counts first, so numbers start at 1 and stay below the table's size: with 10 entries, section
  // 9 is the last that fits.
  if (++module_count >= chngd_module.size()) overflow("section numbers", "m");

  note_include_file();
  open_section();
  progress();
  // Comparing positions tells `trns_defn` whether the TeX part has put out anything since the
  // heading.
  const LineBuffer::Position after_heading = out_buf.position();
  trns_TeX();
  trns_defn(out_buf.position() != after_heading);
  trns_code();
  close_section();
}

}  // namespace

void phase2() {
  phase = 2;
  the_part = SectionPart::limbo;
  module_count = 0;
  output_on = true;
  params = global_params;
  frz_params();
  rst_input();

  if (writing_to_console()) print_char('\n');
  writing(true, tex_fname);
  // Ends the line that `begin_tex_file` may have left unfinished after the name of the macro
  // package.
  fin_line();
  out_header();
  copy_limbo();
  out_buf.write_empty_line();

  math_flag = false;
  while (!input_has_ended) typeset_section();
}

}  // namespace mavo
