/*
 * Writes the stored outer definitions, each as one line for the preprocessor. A definition's
 * tokens are first gathered into a single string, in which a "//" comment becomes a long one if
 * more than newlines follows it. That string goes to copy_out() while output.protect is set, in
 * the definition's own language, and the global settings return after each definition.
 */
#include "extractor/write/outer_definitions.hpp"

#include <string>
#include <string_view>

#include "core/messages.hpp"
#include "core/style/parameters.hpp"
#include "extractor/settings.hpp"
#include "extractor/token_store.hpp"
#include "extractor/write/decoder.hpp"
#include "extractor/write/output_state.hpp"
#include "extractor/write/sink.hpp"

namespace mavo {
namespace {

bool is_short_comment(Token unit) {
  return params.language == Language::cpp && unit.is_string() && unit.contents().starts_with("//");
}

std::string as_long_comment(Token comment) {
  std::string text = "/*";
  for (const char c : comment.contents().substr(2)) {
    if (c == '/' && text.back() == '*') text += ' ';
    text += c;
  }
  return tok::kString + text + "*/" + tok::kString;
}

// The last newline is left out, since it must not be protected like the others. A kept "//" comment
// would run on over those and swallow the rest of the definition, so it may only come last.
std::string outer_text(const TEXT_INFO& definition) {
  std::string text;
  for (std::string_view rest = definition.tokens; !rest.empty();) {
    const Token unit = take_unit(rest);
    if (unit.kind() == TokenKind::module_reference || unit.kind() == TokenKind::section_mark)
      confusion("copy outer", "Macros defs have strange char");
    if (unit.is(tok::kNewline) && rest.empty()) break;

    if (is_short_comment(unit) && rest.find_first_not_of(tok::kNewline) != std::string_view::npos) {
      text += as_long_comment(unit);
    } else {
      text += unit.bytes();
    }
  }
  return text;
}

void write_outer_definition(const TEXT_INFO& definition) {
  change_language(definition.text_language);
  output.out_state = OutState::symbol;
  // Cleared again before the closing newline, which has to end the line for real.
  output.protect = true;
  const T_OUTER& start = t_style.outer[params.lan_no];
  out_str(definition.kind == TextKind::outer_def ? start.def : start.undef);
  copy_out(outer_text(definition));
  output.protect = false;
  C_putc('\n');
}

}  // namespace

void write_outer_definitions() {
  for (const TEXT_INFO& text : token_store.texts()) {
    if (text.kind != TextKind::outer_def && text.kind != TextKind::outer_undef) continue;
    write_outer_definition(text);
    use_params(global_params);
  }
}

}  // namespace mavo
