/*
 * Turns one-byte tokens into output text. out_char sends a token through spell, which picks a
 * routine by token and language; out_ordinary writes a run of plain characters without that
 * dispatch and leaves the same kind of state behind. The routines work together through the shared
 * output and params: out_state tells what sort of text came last, last_token which token, and
 * flags such as in_string, in_constant and in_format what is still open. String, constant and
 * directive delimiters toggle their flag, so they have to arrive in pairs.
 */
#include "extractor/write/token_output.hpp"

#include <algorithm>
#include <array>

#include "core/bytes.hpp"
#include "extractor/pass_two.hpp"
#include "extractor/tokens.hpp"
#include "extractor/write/characters.hpp"
#include "extractor/write/compound.hpp"
#include "extractor/write/fortran_line.hpp"
#include "extractor/write/meta_comments.hpp"
#include "extractor/write/output_language.hpp"
#include "extractor/write/output_state.hpp"
#include "extractor/write/sink.hpp"
#include "extractor/write/text_lines.hpp"

namespace mavo {
namespace {

struct Operator {
  char token;
  std::string_view c, fortran77, fortran90;
};

// A token needs a row here before it may go to out_operator, which uses the result of its search
// directly. For example, kNotEqual gives "!=" in C, ".NE." in Fortran 77 and "/=" when is_90 is
// set.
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
  if (needs_blank_before(text)) C_putc(' ');
  out_op(text);
}

void out_operator(char token) {
  const Operator& spelling = *std::ranges::find(kOperators, token, &Operator::token);
  if (!fortran_operators()) {
    out_symbol(spelling.c);
  } else {
    out_op(params.is_90 ? spelling.fortran90 : spelling.fortran77);
  }
}

void out_newline() {
  // Inside a directive, a line end in code becomes a blank, so the directive stays on one line,
  // unless a backslash already continues it.
  if (cur_state().in_directive && output.in_code() && text_line.last_char() != '\\')
    return out_dflt(' ');
  out_str(line_protection());
  if (!statement_continues()) close_compound_assignment();
  out_dflt('\n');
}

// The blank depends on the state the text before it left, so out_state is tested before it is
// overwritten.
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
  // Ending as a word makes open_literal put a blank before a literal that follows at once. In a
  // format, as after a string, the state is symbol and no blank comes.
  output.out_state = params.in_format ? OutState::symbol : OutState::word;
}

void out_directive_delimiter() {
  // The flag is flipped first, so the tests below see the new value: true means that the directive
  // has just opened. Fortran-like output that is not being written as Fortran gets a newline at
  // both ends.
  output.in_cdir = !output.in_cdir;
  if (output.in_cdir && writing_fortran()) {
    begin_ready_made_line();
  } else if (is_fortran_like(params.language)) {
    C_putc('\n');
  }
}

// "@)" swallows the line end, so "@(" has to finish a Fortran statement before it.
void out_begin_meta() {
  if (writing_fortran() && output.in_string && !output.meta_mode && !params.N_mode) {
    const Scoped outside(output.in_string, false);
    if (line_holds_code()) out_newline();
  }
  need_output_file();
  begin_meta();
}

void out_end_meta() {
  need_output_file();
  end_meta();
}

void out_format(bool begins) {
  params.in_format = begins;
  out_str(begins ? " format" : ";");
  output.out_state = begins ? OutState::symbol : OutState::word;
}

// In the 90 dialects a typed ';' stays on its line, since there it may.
void out_semicolon(char token) {
  // The statement ends here, so a pending compound assignment has to be closed before the
  // semicolon is written.
  close_compound_assignment();
  const bool stays = output.in_literal() || params.is_90;
  out_dflt(stays && writing_fortran() ? token : ';');
}

void out_equals() {
  out_dflt('=');
  if (needs_blank_after('=')) C_putc(' ');
}

void out_relation(char token) {
  // In a literal these are plain characters, and in a format so are '<' and '>'; spelling them
  // would put ".LT." into the text.
  if (output.in_literal() || (params.in_format && token != '!')) return out_dflt(token);
  out_operator(token);
  if (needs_blank_after(token)) C_putc(' ');
}

void out_backquote() {
  if (!output.in_code() || params.language == Language::verbatim) return out_dflt('`');
  // In code the backquote itself is not written; it only switches the protection on or off.
  output.mac_protected = !output.mac_protected;
}

void out_sign(char c) {
  if (needs_blank_before({&c, 1})) C_putc(' ');
  out_dflt(c);
}

// TeX code has no operators, and uses two of their codes for the ends of its comments.
void out_or_tex_comment(char token) {
  if (params.language == Language::tex) {
    // Both codes arrive here in TeX: the one that begins a comment sets meta_mode, the other
    // clears it.
    output.meta_mode = token == tok::kBeginTexComment;
  } else if (token == tok::kOr) {
    out_operator(token);
  } else {
    out_op(is_c_like(params.language) ? "^^" : "**");
  }
}

// The characters that neither `spell` nor the decoder has a case for.
constexpr bool is_ordinary(char token) {
  // A printable character that gets its own case in spell must be added to this list too, or
  // out_ordinary will write it without ever reaching that case.
  return is_printable(token) && !is_one_of(token, ";=<>![]{}`\\+-*/&|:");
}

// Some of those cases matter only to Fortran and Ratfor.
constexpr bool is_ordinary_in_C(char token) {
  return is_ordinary(token) || is_one_of(token, ";[]{}\\");
}

// Increment and decrement are offered to out_step first, and are spelled as operators only if it
// declines them.
void spell(char token) {
  const bool fortran_like = is_fortran_like(params.language);
  switch (token) {
    case tok::kString: out_string_delimiter(); break;
    case tok::kConstant: out_constant_delimiter(); break;
    case tok::kDirective: out_directive_delimiter(); break;
    case tok::kBeginMeta: out_begin_meta(); break;
    case tok::kEndMeta: out_end_meta(); break;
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

    case '[':
    case ']':
    case '\\': out_dflt(stand_in(token)); break;
    case '`': out_backquote(); break;
    case '+':
    case '-':
    case '*':
    case '/':
    case '&':
    case '|':
    case ':': out_sign(token); break;
    default: out_dflt(token);
  }
}

}  // namespace

void out_char(char token) {
  if (token == tok::kErased) return end_kept_comment();
  spell(token);

  // A constant may begin with a sign, which meets the token before the opening delimiter.
  if (!output.in_constant) {
    output.last_token = token;
  } else if (token != tok::kConstant) {
    // Once a character of the constant is written, the token before the constant no longer counts.
    // The opening delimiter reaches neither branch, so after '*' the first character still finds
    // '*' in last_token. The closing one has cleared in_constant by now and is recorded above.
    output.last_token = '\0';
  }
}

void out_dflt(char c) {
  C_putc(c);
  // Callers that come here directly leave no token behind; out_char records its own token after
  // spell returns.
  output.last_token = '\0';
  if (output.out_state != OutState::literal) output.out_state = OutState::symbol;
}

void out_ordinary(std::string_view& unread) {
  static constexpr PlainTokens kOrdinary(is_ordinary);
  static constexpr PlainTokens kOrdinaryInC(is_ordinary_in_C);
  const bool in_C = is_c_like(params.language) && !output.send_rp;
  const std::string_view run = (in_C ? kOrdinaryInC : kOrdinary).take(unread);
  // With nothing taken, the state must stay as it was, and run.back() below needs at least one
  // character.
  if (run.empty()) return;
  out_run(run);
  output.last_token = output.in_constant ? '\0' : run.back();
  if (output.out_state != OutState::literal) output.out_state = OutState::symbol;
}

// Unlike out_dflt, this sets the symbol state even within a literal and leaves last_token alone.
void out_op(std::string_view text) {
  out_run(text);
  output.out_state = OutState::symbol;
}

// The digits go through out_char so that blanks and state come out as for a typed constant. No
// constant may be open at the call, since the first delimiter would then close it.
void out_constant(std::string_view digits) {
  out_char(tok::kConstant);
  for (const char digit : digits) out_char(digit);
  out_char(tok::kConstant);
}

}  // namespace mavo
