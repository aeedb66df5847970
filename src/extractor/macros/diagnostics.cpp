#include "extractor/macros/diagnostics.hpp"

#include <string>

#include "core/colors.hpp"
#include "core/console.hpp"
#include "core/input/state.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "extractor/macros/nesting.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/pass_two.hpp"
#include "extractor/write/message_output.hpp"

namespace mavo {
namespace {

// A report goes into the code as a comment and onto the console, so it is bounded like the texts
// it quotes: 2,000 bytes with its end. A longer one stops the run rather than flood the file.
constexpr std::size_t kLongestReport = 1999;

std::string place() {
  if (phase == 1) return nsprintf("Input l. %u in %s", cur0_prms->line, cur0_prms->name);
  return nsprintf("Output l. %u in %s; near input l. %u", output_line(),
                  params.out_fnames[lan_num(out_language)], source_line());
}

// "Expanding A, B, C. "
std::string see_xlevel(const EXPANSION_CHAIN& chain) {
  std::string text = "Expanding ";
  std::size_t left = chain.names().size();
  for (const NameNumber name : chain.names()) {
    text += output_spelling(name);
    text += --left > 0 ? ", " : ". ";
  }
  return text;
}

}  // namespace

void report_macro_problem(Chain chain, std::string_view message) {
  std::string report = nsprintf("%s.  (%s.) ", message, place());
  if (chain == Chain::shown && nesting.xlevel > 0) report += see_xlevel(*nesting.outermost);
  if (report.size() > kLongestReport) overflow("temp");

  out_msg('"' + report + '"');
  print("\n%s\n", report);
  set_color(wt_style.color_ordinary);
  raise_history(Severity::warning);
}

}  // namespace mavo
