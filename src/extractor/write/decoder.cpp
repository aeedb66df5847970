#include "extractor/write/decoder.hpp"

#include <bit>
#include <cstdint>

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
    std::string_view& unread = cur_state().unread;
    out_ordinary(unread);
    if (unread.empty()) {
      finish_level();
    } else if (at_identifier(unread)) {
      x_identifier(take_identifier(unread));
    } else if (is_whole_token(unread.front())) {
      send_single(take_token(unread).front());
    } else {
      write_token(take_token(unread));
    }
  }
}

void copy_out(std::string_view tokens) {
  push_level(tokens);
  write_level();
}

}  // namespace mavo
