#include "core/common.hpp"

#include <string>

#include "core/allocator.hpp"
#include "core/aux_file.hpp"
#include "core/dates.hpp"
#include "core/dot_operators.hpp"
#include "core/file_names.hpp"
#include "core/hooks.hpp"
#include "core/input/levels.hpp"
#include "core/input/state.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/names.hpp"
#include "core/options/ini_file.hpp"
#include "core/options/parser.hpp"
#include "core/options/requests.hpp"
#include "core/progress.hpp"
#include "core/reserved.hpp"
#include "core/style/listing.hpp"
#include "core/style/parameters.hpp"
#include "core/style/style.hpp"
#include "core/translator.hpp"
#include "platform/paths.hpp"

namespace mavo {
namespace {

// Takes the document's directory and base name from its name, and adds the usual extension.
void complete_document_name() {
  std::string& name = named_files.duv_name;
  dvprefix = platform::directory_of(name);
  dvflnm0 = name.substr(dvprefix.size());
  if (name == "stdin" || params.ext_search) return;

  const std::size_t delimiter = dvflnm0.find(wt_style.ext_delimiter);
  if (delimiter == std::string::npos) {
    (name += wt_style.ext_delimiter) += "duv";
  } else {
    dvflnm0.resize(delimiter);
  }
}

void expand_base_name(std::string_view& name) {
  if (!name.empty()) name = new_fname(xpn_name(name));
}

void name_output_files() {
  expand_base_name(tex_fname);
  if (tex_fname.empty()) tex_fname = new_fname(dvflnm0, "tex");
  for (std::string_view& name : params.out_fnames) expand_base_name(name);

  // The extractor deals with its files in the order in which they were named.
  using enum Language;
  for (Language language : {c, cpp, verbatim, fortran, fortran90, ratfor, ratfor90, tex})
    set_name(language, wt_style.suffix[lan_num(language)]);
}

void scan_args(CommandLine command_line) {
  cmd_ln_buf = cmd_line(command_line);
  do_args(set_args(command_line));
  complete_document_name();
  read_sty();
  name_output_files();
  if (!named_files.found_duv && !listings.info_option) usage("!! Missing duvfile name.\n");
}

// What the head of an output file says about this run, after the command line.
std::string run_stamp() {
  const std::string document = esc_file_name(prms[0].source.name);
  const std::string change = named_files.found_change
                                 ? nsprintf("\"%s\"", esc_file_name(prms[0].change->input.name))
                                 : "(none)";
  if (in_formatter()) return nsprintf(" {\"%s\"} {%s} ", document, change);
  const std::tm now = the_localtime();
  return nsprintf("\n  RUN TIME: \"%s, %s at %s.\"\n  DUV FILE:    \"%s\"\n  CHANGE FILE: %s",
                  the_day(now), the_cdate(now), the_time(now), document, change);
}

void open_files() {
  open_document(named_files.duv_name, named_files.change_name);
  cmd_ln_buf += run_stamp();
  if (in_formatter()) open_tex_file();
}

void choose_first_language() {
  if (params.language == Language::none) ini_language('N');
  // Options that followed the language's letter, such as the line ends of "-r -r;", shape how it
  // is read; the formatter meets no language command that would work that out again.
  global_params = params;
  follow_options();
  global_params = params;
}

void make_shared_tables() {
  ini_dots();
  ini_names();
  chngd_module.assign(row_count("m") + 1, false);
}

// The listing of "-@" has to wait until the program has filled its table of control codes.
void answer_listings() {
  if (listings.rsrvd) see_reserved(*listings.rsrvd);
  if (listings.style_args) see_style(*listings.style_args, StyleListing::modified);
  if (!named_files.found_duv && !listings.at_codes) wrap_up();
}

}  // namespace

void ini_program(Program which) {
  program = which;
  ini_style();
}

void common_init(int argc, const char* const* argv) {
  banner();
  is_Rat_present();
  predefine_macros();
  scan_args({argv, static_cast<std::size_t>(argc)});
  if (named_files.found_duv) open_files();
  choose_first_language();
  make_shared_tables();
  answer_listings();
  more_includes(wt_style.Idir);
  if (named_files.found_duv) read_aux(tex_fname);
}

}  // namespace mavo
