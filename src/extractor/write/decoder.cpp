// The decoder takes tokens from the output stack and hands each to the writer of its kind.

#include "extractor/write/decoder.hpp"

#include <bit>
#include <cstdint>

#include "core/dot_operators.hpp"
#include "core/messages.hpp"
#include "core/translator.hpp"
#include "extractor/write/annotations.hpp"
#include "extractor/write/compound.hpp"
#include "extractor/write/fortran_line.hpp"
#include "extractor/write/identifiers.hpp"
#include "extractor/write/output_files.hpp"
#include "extractor/write/output_stack.hpp"
#include "extractor/write/output_state.hpp"
#include "extractor/write/token_output.hpp"

namespace mavo {
namespace {

void switch_language(std::uint8_t bit) {
  if (!std::has_single_bit(bit)) return;
  const Language language{bit};
  if (is_ratfor(language) && !Rat_OK("(send_single)"))
    confusion("output default", "Ratfor command during output");
  opn_output_file(language);
}

void obey(Token command) {
  switch (command.operand()) {
    case escape::kOutputFile:
      new_out(command.flag(), command.output_file());
      if (command.flag()) keep_output_file();
      break;
    case escape::kNoExpand: output.no_expand = output.mac_protected = true; break;
    case escape::kLineInfo: params.line_info = command.flag(); break;
    case escape::kPlainText: params.N_mode = false; break;
    case escape::kNModeText: params.N_mode = true; break;
    default: switch_language(static_cast<std::uint8_t>(command.operand()));
  }
}

void out_dot_operator(Token token) {
  out_op(".");
  out_op(dot_symbol(static_cast<Dot>(token.operand())));
  out_op(".");
}

char send_single(char token) {
  if (is_c_like(params.language)) return out_char(token);
  return out_compound_assignment(token, cur_state().unread) ? token : out_char(token);
}

}  // namespace

char get_output() {
  while (!output_stack_empty()) {
    OUTPUT_STATE& level = cur_state();
    if (level.unread.empty()) {
      const bool ends_section = level.repl_module != 0;
      finish_level();
      if (ends_section) return written::kMark;
    } else if (const Token token = take_token(level.unread);
               token.kind() == TokenKind::module_reference) {
      x_mod_a(token.name());
    } else {
      return write_token(token);
    }
  }
  return written::kNothing;
}

bool finish_level() {
  if (cur_state().repl_module != 0) out_section_end(cur_state().repl_module);
  return pop_level();
}

char write_token(Token token) {
  switch (token.kind()) {
    case TokenKind::byte: return send_single(token.front());
    case TokenKind::identifier: return x_identifier(token.name());
    case TokenKind::raw_byte: out_dflt(token.operand()); break;
    case TokenKind::dot_operator: out_dot_operator(token); break;
    case TokenKind::escape: obey(token); break;
    case TokenKind::module_reference: x_mod_a(token.name()); return written::kMark;
    case TokenKind::line_mark: out_line_mark(token); return written::kMark;
    case TokenKind::section_mark:
      cur_state().repl_module = token.section();
      out_section_start(token.section());
      return written::kMark;
    case TokenKind::string:
    case TokenKind::constant: copy_out(token.bytes(), false); break;
    case TokenKind::parameter: break;  // Only a malformed macro lets one escape.
  }
  return token.front();
}

// A Ratfor construct that begins in this level may read on beyond its end.
void write_level() {
  for (const LevelId level = top_level(); is_on_stack(level);) {
    std::string_view& unread = cur_state().unread;
    out_ordinary(unread);
    if (unread.empty())
      finish_level();
    else if (at_identifier(unread))
      x_identifier(take_token(unread).name());
    else if (is_whole_token(unread.front()))
      send_single(take_token(unread).front());
    else
      write_token(take_token(unread));
  }
}

void copy_out(std::string_view tokens, bool reset) {
  if (reset) rst_last();
  push_level(tokens);
  write_level();
}

}  // namespace mavo
