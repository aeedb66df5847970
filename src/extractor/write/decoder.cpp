#include "extractor/write/decoder.hpp"

#include <bit>
#include <cstdint>

#include "core/bytes.hpp"
#include "core/dot_operators.hpp"
#include "core/messages.hpp"
#include "core/translator.hpp"
#include "extractor/write/compound.hpp"
#include "extractor/write/identifiers.hpp"
#include "extractor/write/marks.hpp"
#include "extractor/write/output_files.hpp"
#include "extractor/write/output_stack.hpp"
#include "extractor/write/sink.hpp"
#include "extractor/write/token_output.hpp"

namespace mavo {
namespace {

void follow_language(std::uint8_t bit) {
  if (!std::has_single_bit(bit)) return;
  const Language language{bit};
  if (is_ratfor(language) && !Rat_OK("(send_single)"))
    confusion("output default", "Ratfor command during output");
  opn_output_file(language);
}

void obey(Token command) {
  switch (command.operand()) {
    case escape::kOutputFile:
      end_begun_line();
      new_out(command.flag(), command.output_file());
      if (command.flag()) keep_output_file();
      break;
    case escape::kNoExpand: output.no_expand = output.mac_protected = true; break;
    case escape::kLineInfo: params.line_info = command.flag(); break;
    case escape::kPlainText: params.N_mode = false; break;
    case escape::kNModeText: params.N_mode = true; break;
    default: follow_language(static_cast<std::uint8_t>(command.operand()));
  }
}

void out_dot_operator(Token token) {
  out_op(".");
  out_op(dot_symbol(static_cast<Dot>(token.operand())));
  out_op(".");
}

// The translator takes the '}' of every block that it opens, so one that arrives here is astray.
Written translate_brace(char brace) {
  if (brace == '{') {
    cp_fcn_body();
    return Written::construct;
  }
  RAT_error(Severity::warning,
            "Spurious '}' ignored, or missing program, module, subroutine, or function statement");
  return Written::token;
}

// A kept "//" comment would swallow the rest of the directive that its module is written into.
bool skip_short_comment(std::string_view& unread) {
  if (output.in_string || !unread.starts_with("//")) return false;
  while (!unread.empty() && !take_token(unread).is(tok::kString)) {
  }
  return true;
}

Written send_single(char token) {
  if (token == tok::kString && cur_state().in_directive && skip_short_comment(cur_state().unread))
    return Written::token;
  if (is_fortran_like(params.language)) {
    if ((token == '{' || token == '}') && translating_ratfor() && output.in_code())
      return translate_brace(token);
    if (out_compound_assignment(token, cur_state().unread)) return Written::token;
  }
  out_char(token);
  return Written::token;
}

using InStatement = OUTPUT_STATE::InStatement;

// Kept comments and meta-comments are strings that begin with a line end.
bool is_comment(Token unit) {
  const std::string_view contents = unit.is_string() ? unit.contents() : std::string_view{};
  return contents.starts_with('\n') || contents.starts_with(tok::kBeginMeta);
}

// Whether a unit writes code, as marks, comments, blanks and line ends do not.
bool is_code(Token unit) {
  switch (unit.kind()) {
    case TokenKind::escape:
    case TokenKind::line_mark:
    case TokenKind::section_mark: return false;
    case TokenKind::string: return !is_comment(unit);
    case TokenKind::byte: return !is_one_of(unit.front(), " ;\n") && !unit.is(tok::kErased);
    default: return true;
  }
}

bool holds_code(std::string_view tokens) {
  for (const Token unit : units(tokens)) {
    if (is_code(unit)) return true;
  }
  return false;
}

// Whether the module writes code after the unit at the front of its level.
bool code_follows(const OUTPUT_STATE& module) {
  if (holds_code(module.unread.substr(first_unit(module.unread).size()))) return true;
  for (const TEXT_INFO* text = module.cur_repl->text_link; text != nullptr;
       text = text->text_link) {
    if (holds_code(text->tokens)) return true;
  }
  return false;
}

// After '&', a free-form line end only breaks the statement.
bool ends_statement(Token unit, InStatement where) {
  if (unit.is(';')) return true;
  return unit.is('\n') && (where == InStatement::before_code || !statement_continues());
}

// A module used inside a Fortran statement goes on with it, and so does the code after the use.
// The line ends before its first code and after its last are those of its definition (the end of
// the line that names it, the reader's ';' after its last statement): they are left out. Those
// between its statements stay. True when the unit at the front was one of them.
bool drops_line_end(OUTPUT_STATE& module) {
  if (!output.in_code()) return false;
  const Token unit = first_unit(module.unread);
  if (!ends_statement(unit, module.in_statement)) {
    if (is_code(unit)) module.in_statement = InStatement::after_code;
    return false;
  }
  if (module.in_statement == InStatement::after_code && code_follows(module)) return false;
  take_unit(module.unread);
  return true;
}

// Writes the token at the front of a level that is not at its end.
void write_front(std::string_view& unread) {
  if (at_identifier(unread)) {
    x_identifier(take_identifier(unread));
  } else if (is_whole_token(unread.front())) {
    send_single(take_token(unread).front());
  } else {
    write_token(take_token(unread));
  }
}

}  // namespace

bool finish_level() {
  if (cur_state().repl_module != 0) out_section_end(cur_state().repl_module);
  return pop_level();
}

Written write_token(Token token) {
  switch (token.kind()) {
    case TokenKind::byte: return send_single(token.front());
    case TokenKind::identifier: return x_identifier(token.name());
    case TokenKind::raw_byte: out_dflt(token.operand()); break;
    case TokenKind::dot_operator: out_dot_operator(token); break;
    case TokenKind::escape: obey(token); break;
    case TokenKind::module_reference: x_mod_a(token.name()); break;
    case TokenKind::line_mark: out_line_mark(token); break;
    case TokenKind::section_mark:
      cur_state().repl_module = token.section();
      out_section_start(token.section());
      break;
    case TokenKind::string:
    case TokenKind::constant: copy_out(token.bytes()); break;
    case TokenKind::parameter: break;  // Only a malformed macro lets one escape.
  }
  return Written::token;
}

// A Ratfor construct that begins in this level may read on beyond its end.
void write_level() {
  for (const LevelId level = top_level(); is_on_stack(level);) {
    OUTPUT_STATE& state = cur_state();
    // A module inside a statement is written a token at a time, so that each is seen.
    const bool in_statement = state.in_statement != InStatement::no;
    if (!in_statement) out_ordinary(state.unread);
    if (state.unread.empty()) {
      finish_level();
    } else if (!in_statement || !drops_line_end(state)) {
      write_front(state.unread);
    }
  }
}

void copy_out(std::string_view tokens) {
  push_level(tokens);
  write_level();
}

}  // namespace mavo
