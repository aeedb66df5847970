#include "extractor/write/characters.hpp"

#include "core/bytes.hpp"
#include "core/params.hpp"
#include "core/style/parameters.hpp"
#include "extractor/tokens.hpp"
#include "extractor/write/output_state.hpp"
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

bool needs_blank_before(std::string_view text) {
  if (!is_c_like(params.language) || params.N_mode) return false;
  const bool by_macro = !output.in_string && !output.meta_mode && fuses_with_last_token(text);
  return by_macro || fuses_with_last_char(text);
}

// The blank after '>' keeps the ends of two template argument lists apart.
bool needs_blank_after(char c) {
  if (c == '>') return params.language == Language::cpp && !output.in_literal();
  return c == '=' && is_c_like(params.language) && output.out_state != OutState::literal &&
         !params.N_mode;
}

char stand_in(char c) {
  if (c == '\\') return is_ratfor(params.language) && !params.translate_Rat ? '$' : c;
  if (!is_fortran_like(params.language) || !params.paren_brackets ||
      output.out_state == OutState::literal)
    return c;
  if (c == '[') return '(';
  return c == ']' ? ')' : c;
}

std::string line_protection() {
  const std::string& protection = t_style.protect[params.lan_no];
  if (output.protect) return output.in_string ? protection : ' ' + protection;
  return output.out_state == OutState::literal && !params.N_mode ? protection : std::string();
}

}  // namespace mavo
