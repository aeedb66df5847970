// The blanks that C and C++ need between two operators.

#include "extractor/write/c_blanks.hpp"

#include "core/bytes.hpp"
#include "core/params.hpp"
#include "extractor/tokens.hpp"
#include "extractor/write/output_state.hpp"
#include "extractor/write/sink.hpp"
#include "extractor/write/text_lines.hpp"

namespace mavo {
namespace {

// The scanner keeps the blanks of the source that matter, but a macro can still put two tokens side
// by side that would read as one: "a - MINUS_ONE".
bool fuses_with_last_token(std::string_view text) {
  const char next = text.front();
  switch (output.last_token) {
    case '-': return next == '-' || next == '>';
    case '/': return next == '/' || next == '*';
    case ':': return next == ':' && params.language == Language::cpp;
    case '+':
    case '&':
    case '|':
    case '<':
    case '>': return next == output.last_token;
    case tok::kConstant:
      return text == "..." || (is_one_of(next, "+-") && to_lower(text_line.last_char()) == 'e');
    default: return false;
  }
}

// These are kept apart wherever they came from.
bool fuses_with_last_char(std::string_view text) {
  const char last = text_line.last_char();
  if (text == "++" || text == "--") return last == text.front();
  if (output.in_literal() || output.out_state == OutState::joined) return false;
  return (text == "&" && last == '&') || (text == "*" && last == '/');
}

}  // namespace

void keep_apart(std::string_view text) {
  if (!is_c_like(params.language) || params.N_mode) return;
  const bool by_macro = !output.in_string && !output.meta_mode && fuses_with_last_token(text);
  if (by_macro || fuses_with_last_char(text)) C_putc(' ');
}

}  // namespace mavo
