// Spelling the one-byte tokens in the language of the output.
//
// The token store has one code for each operator, however it was typed, and no blanks. Here the
// operators get the spelling that the compiler wants, and blanks come back where two tokens would
// otherwise read as one.

#include "extractor/write/token_output.hpp"

#include <algorithm>
#include <array>

#include "core/bytes.hpp"
#include "core/messages.hpp"
#include "core/style/parameters.hpp"
#include "core/translator.hpp"
#include "extractor/tokens.hpp"
#include "extractor/write/annotations.hpp"
#include "extractor/write/c_blanks.hpp"
#include "extractor/write/compound.hpp"
#include "extractor/write/fortran_line.hpp"
#include "extractor/write/output_language.hpp"
#include "extractor/write/output_state.hpp"
#include "extractor/write/sink.hpp"

namespace mavo {
namespace {

struct Operator {
  char token;
  std::string_view c, fortran77, fortran90;
};

constexpr auto kOperators = std::to_array<Operator>({
    {tok::kAnd, "&&", ".AND.", ".AND."},
    {tok::kOr, "||", ".OR.", ".OR."},
    {'!', "!", ".NOT.", ".NOT."},
    {tok::kEqual, "==", ".EQ.", "=="},
    {tok::kNotEqual, "!=", ".NE.", "/="},
    {'<', "<", ".LT.", "<"},
    {'>', ">", ".GT.", ">"},
    {tok::kLessEqual, "<=", ".LE.", "<="},
    {tok::kGreaterEqual, ">=", ".GE.", ">="},
    {tok::kIncrement, "++", "++", "++"},
    {tok::kDecrement, "--", "--", "--"},
    {tok::kShiftLeft, "<<", "<<", "<<"},
    {tok::kShiftRight, ">>", ">>", ">>"},
    {tok::kConcatenate, "//", "//", "//"},
    {tok::kPaste, "##", "##", "##"},
    {tok::kScope, "::", "::", "::"},
});

void out_symbol(std::string_view text) {
  keep_apart(text);
  out_op(text);
}

void out_operator(char token) {
  const Operator& spelling = *std::ranges::find(kOperators, token, &Operator::token);
  if (!fortran_operators())
    out_symbol(spelling.c);
  else
    out_op(params.is_90 ? spelling.fortran90 : spelling.fortran77);
}

void out_newline() {
  if (output.protect && !output.in_string) C_putc(' ');
  if (output.protect || (output.out_state == OutState::literal && !params.N_mode))
    out_str(t_style.protect[params.lan_no]);
  if (!statement_continues()) close_compound_assignment();
  out_dflt('\n');
}

void open_literal(bool& is_open) {
  if (output.out_state == OutState::word && !params.N_mode) C_putc(' ');
  output.out_state = OutState::literal;
  is_open = true;
}

void out_string_delimiter() {
  if (!output.in_string) return open_literal(output.in_string);
  end_kept_comment();
  output.in_string = false;
  output.out_state = OutState::symbol;
}

void out_constant_delimiter() {
  if (!output.in_constant) return open_literal(output.in_constant);
  output.in_constant = false;
  output.out_state = params.in_format ? OutState::symbol : OutState::word;
}

void out_directive_delimiter() {
  output.in_cdir = !output.in_cdir;
  if (output.in_cdir && writing_fortran())
    begin_ready_made_line();
  else if (is_fortran_like(params.language))
    C_putc('\n');
}

// "@)" swallows the line end, so "@(" has to finish a Fortran statement before it.
void out_begin_meta() {
  if (writing_fortran() && output.in_string && !output.meta_mode && !params.N_mode) {
    const Scoped outside(output.in_string, false);
    if (line_holds_code()) out_newline();
  }
  begin_meta();
}

void out_format(bool begins) {
  params.in_format = begins;
  out_str(begins ? " format" : ";");
  output.out_state = begins ? OutState::symbol : OutState::word;
}

// In the 90 dialects a typed ';' stays on its line, since there it may.
void out_semicolon(char token) {
  close_compound_assignment();
  const bool stays = output.in_literal() || params.is_90;
  out_dflt(stays && writing_fortran() ? token : ';');
}

void out_equals() {
  out_dflt('=');
  if (output.out_state != OutState::literal && is_c_like(params.language) && !params.N_mode)
    C_putc(' ');
}

// The blank keeps the ends of two template argument lists apart.
void out_relation(char token) {
  if (output.in_literal() || (params.in_format && token != '!')) {
    out_dflt(token);
    return;
  }
  out_operator(token);
  if (token == '>' && params.language == Language::cpp) C_putc(' ');
}

char out_bracket(char bracket, char parenthesis) {
  const bool replaced = output.out_state != OutState::literal && is_fortran_like(params.language) &&
                        params.paren_brackets;
  return out_dflt(replaced ? parenthesis : bracket);
}

char out_backquote() {
  if (!output.in_code() || params.language == Language::verbatim) return out_dflt('`');
  output.mac_protected = !output.mac_protected;
  return '`';
}

// The translator takes the '}' of every block that it opens, so one that arrives here is astray.
char out_brace(char brace) {
  if (!translating_ratfor() || !output.in_code()) return out_dflt(brace);
  if (brace == '{') {
    cp_fcn_body();
    return written::kBlock;
  }
  RAT_error(Severity::warning,
            "Spurious '}' ignored, or missing program, module, subroutine, or function statement");
  return brace;
}

char out_character(char c) {
  keep_apart({&c, 1});
  return out_dflt(c);
}

// TeX code has no operators, and uses two of their codes for the ends of its comments.
void out_or_tex_comment(char token) {
  if (params.language == Language::tex)
    output.meta_mode = token == tok::kBeginTexComment;
  else if (token == tok::kOr)
    out_operator(token);
  else
    out_op(is_c_like(params.language) ? "^^" : "**");
}

// The characters that `spell` has no case for.
constexpr bool is_ordinary(char token) {
  return is_printable(token) && !is_one_of(token, ";=<>![]{}`\\+-*/&|:");
}

char spell(char token) {
  const bool fortran_like = is_fortran_like(params.language);
  switch (token) {
    case tok::kString: out_string_delimiter(); break;
    case tok::kConstant: out_constant_delimiter(); break;
    case tok::kDirective: out_directive_delimiter(); break;
    case tok::kBeginMeta: out_begin_meta(); break;
    case tok::kEndMeta: end_meta(); break;
    case tok::kBeginFormat: out_format(true); break;
    case tok::kEndFormat: out_format(false); break;
    case tok::kJoin: output.out_state = OutState::joined; break;
    case tok::kNewline: out_newline(); break;
    case tok::kTab: out_dflt('\t'); break;
    case tok::kTypedSemicolon:
    case ';': out_semicolon(token); break;
    case '=': out_equals(); break;

    case tok::kAnd:
    case tok::kEqual:
    case tok::kNotEqual:
    case tok::kLessEqual:
    case tok::kGreaterEqual:
    case tok::kShiftLeft:
    case tok::kShiftRight:
    case tok::kConcatenate:
    case tok::kPaste:
    case tok::kScope: out_operator(token); break;
    case '<':
    case '>':
    case '!': out_relation(token); break;
    case tok::kIncrement:
    case tok::kDecrement:
      if (!out_step(token)) out_operator(token);
      break;
    case tok::kOr:
    case tok::kPower: out_or_tex_comment(token); break;
    case tok::kArrow: out_symbol(fortran_like ? ".EQV." : "->"); break;
    case tok::kEllipsis: out_symbol(fortran_like ? ".NEQV." : "..."); break;

    case '[': return out_bracket('[', '(');
    case ']': return out_bracket(']', ')');
    case '{':
    case '}': return out_brace(token);
    case '`': return out_backquote();
    case '\\': return out_dflt(is_ratfor(params.language) && !params.translate_Rat ? '$' : '\\');
    case '+':
    case '-':
    case '*':
    case '/':
    case '&':
    case '|':
    case ':': return out_character(token);
    default: return out_dflt(token);
  }
  return token;
}

}  // namespace

char out_char(char token) {
  if (token == tok::kErased) {
    end_kept_comment();
    return ' ';
  }
  const char result = spell(token);

  // A constant may begin with a sign, which meets the token before the opening delimiter.
  if (!output.in_constant)
    output.last_token = token;
  else if (token != tok::kConstant)
    output.last_token = '\0';
  return result;
}

char out_dflt(char c) {
  C_putc(c);
  output.last_token = '\0';
  if (output.out_state != OutState::literal) output.out_state = OutState::symbol;
  return c;
}

void out_ordinary(std::string_view& unread) {
  static constexpr PlainTokens kOrdinary(is_ordinary);
  const std::string_view run = kOrdinary.take(unread);
  if (run.empty()) return;
  out_str(run);
  output.last_token = output.in_constant ? '\0' : run.back();
  if (output.out_state != OutState::literal) output.out_state = OutState::symbol;
}

void out_op(std::string_view text) {
  out_str(text);
  output.out_state = OutState::symbol;
}

void out_constant(std::string_view digits) {
  out_char(tok::kConstant);
  for (const char digit : digits) out_char(digit);
  out_char(tok::kConstant);
}

}  // namespace mavo
