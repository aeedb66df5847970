/*
 * Writes a module name as a TeX macro call that holds the section numbers, the text and, where it
 * differs from the global one, the language. `out_text` copies the TeX part and passes each piece
 * of code between bars to `typeset`, which points the input at a temporary line and runs
 * `output_C` on it. Faults in a name are reported and raise the history, but the writing goes on.
 */
#include "formatter/write/module_names.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/colors.hpp"
#include "core/input/state.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/scoped.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/write/line_buffer.hpp"
#include "formatter/write/names.hpp"
#include "formatter/write/translations.hpp"
#include "formatter/xref/records.hpp"

namespace mavo {
namespace {

void report(std::string_view problem, const NAME_ENTRY& module) {
  print_in(wt_style.color_error, "\n! %s: <%s> ", problem, module.text);
  raise_history(Severity::error);
}

// The place of the bar that ends the code at the front of `text`; a bar in quotes does not count.
std::size_t closing_bar(std::string_view text) {
  char quote = '\0';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '@' || (c == '\\' && quote != '\0' && is_c_like(params.language))) {
      ++i;
    } else if (quote != '\0') {
      if (c == quote) quote = '\0';
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '|') {
      return i;
    }
  }
  return std::string_view::npos;
}

void typeset(std::string_view code_text) {
  // The scanner has already read the token that follows the display.
  const Scoped module(cur_module);
  const Scoped capital(upper_case_code);

  const std::string margin(kLineMargin, ' ');
  // The string is declared before the guards that point into it, so it outlives them. For the code
  // `x` and a margin of M, the opening bar is at M, `loc` starts at M + 1 and the limit is M + 3,
  // just behind the closing bar.
  std::string line = margin + '|' + std::string(code_text) + '|' + margin;
  const Scoped diverted(from_buffer, true);
  const Scoped start(cur0_prms->buffer, &line[kLineMargin]);
  const Scoped end(cur0_prms->limit, &line[line.size() - kLineMargin]);
  // Reads the buffer set two guards above, so it has to come after that one.
  const Scoped position(loc, cur0_prms->buffer + 1);
  output_C();
}

void out_text(const NAME_ENTRY& module) {
  std::string_view rest = module.text;
  while (!rest.empty()) {
    const char c = rest.front();
    rest.remove_prefix(1);
    std::size_t taken = 0;
    if (c == '|') {
      const std::size_t bar = closing_bar(rest);
      if (bar == std::string_view::npos) report("C text in section name didn't end", module);
      typeset(rest.substr(0, bar));
      // Counts the closing bar too: in `x| y` the bar is at 1 and 2 characters go. Without a bar,
      // the minimum keeps npos from wrapping to 0, and the cap below keeps the count within the
      // text.
      taken = std::min(bar, rest.size()) + 1;
    } else {
      out(c);
      if (c == '@') {
        if (!rest.starts_with('@')) report("Illegal control code in section name", module);
        // "@@" gives one '@'; after any other '@', the next character is dropped.
        taken = 1;
      }
    }
    rest.remove_prefix(std::min(taken, rest.size()));
  }
}

void out_definitions(const XrefList& definitions, bool all) {
  // A module without a definition shows 0 as its section.
  if (definitions.empty()) return out('0');
  for (const XREF_ENTRY& definition : definitions) {
    if (&definition != &definitions.front()) out_str(", ");
    out_reference(definition.mod_num);
    if (!all) return;
  }
}

}  // namespace

void out_md_name(const NAME_ENTRY& module) {
  const bool in_module_list = phase == 3;
  const XrefList& definitions = module_xrefs(module).definitions;
  const Language language = module.mod_info->params.language;

  out_str("\\QX");
  out_definitions(definitions, in_module_list);
  out(':');
  out_text(module);
  out_str("\\X ");
  if (!in_module_list && !definitions.empty() && language != global_params.language) {
    out_str(lang_codes[lan_num(language)]);
  }
  out_str("\\X");
}

}  // namespace mavo
