#include "ratfor/statements.hpp"

#include <algorithm>

#include "core/params.hpp"
#include "core/scoped.hpp"
#include "core/translator.hpp"
#include "extractor/write/marks.hpp"
#include "extractor/write/output_state.hpp"
#include "ratfor/constructs.hpp"
#include "ratfor/delimiters.hpp"
#include "ratfor/diagnostics.hpp"
#include "ratfor/fortran.hpp"
#include "ratfor/keywords.hpp"
#include "ratfor/look_ahead.hpp"
#include "ratfor/saving.hpp"

namespace mavo::ratfor {
namespace {

bool has_auto_semi() { return params.auto_semi[lan_num(params.language)]; }

// A comment after a statement stays with it.
void write_trailing_comment() {
  if (const Token token = peek_after_construct();
      is_comment(token) && token.contents().starts_with('\n'))
    write_next(token);
}

// Writes one statement. Only a keyword's handler knows whether it begins a construct, which is a
// statement in itself, or is merely a word of one.
void x_stmt() {
  DelimitedScan scan(Pair{.right = ';'}, kParentheses);
  for (;;) {
    if (peek().is('}')) return end_last_statement();
    const Token token = scan.next();
    if (is_end(token) && in_saved_text()) return end_last_statement();
    if (is_end(token)) output_ended("during scan of simple statement ");

    // Writing may run a construct whose texts take the place of the one that the token is in.
    const bool ends_format = token.is(tok::kEndFormat);
    const Written result = write_next(token);
    if (scan.finished() || ends_format) return write_trailing_comment();
    if (result == Written::construct && !in_statement()) return;
  }
}

}  // namespace

void stmt() {
  const Indented body;
  skip_to_body();
  x_stmt();
}

void skip_to_body() {
  if (has_auto_semi()) accept(';');
  for (;;) {
    const Token token = peek();
    if (is_end(token)) output_ended("while skipping newlines");
    if (token.is('\n')) {
      skip(token);
    } else if (token.is_string() && (is_comment(token) || !is_fortran_like(params.language))) {
      write_next(token);
    } else {
      return;
    }
  }
}

void open_block() {
  skip_to_body();
  if (!accept('{')) RAT_error(Severity::warning, "Inserted '{'");
}

void copyd() {
  const Scoped level(brace_level, brace_level + 1);
  DelimitedScan scan(kBraces, kParentheses);
  while (!scan.finished()) {
    const Token token = scan.next_required();
    if (token.is('{')) {
      skip(token);
    } else if (token.is('}')) {
      skip(token);
      end_last_statement();
      // What closes the block stands after the marks before its '}'.
      write_held_marks();
    } else {
      write_next(token);
    }
  }
}

void char_after(char token) {
  put(save_comments());
  if (!accept(token))
    RAT_error(Severity::warning, "Inserted '%c' after \"%s\"", token, cmd_name(innermost().cmd));
}

Token HeldComments::skip_newlines() {
  for (;;) {
    const Token token = peek_after_construct();
    if (is_end(token) && brace_level > 0 && !in_saved_text())
      output_ended("while skipping newlines");
    // A line that has a ';' of its own gets an automatic one all the same.
    const bool is_filler = token.is('\n') || (token.is(';') && has_auto_semi());
    if (!is_filler && !is_comment(token)) return token;
    if (!is_filler) text_ += token.bytes();
    skip(token);
  }
}

void HeldComments::flush() {
  if (text_.empty()) return;
  write_held_marks();
  put_line(text_);
  text_.clear();
}

}  // namespace mavo::ratfor

namespace mavo {

void cp_fcn_body() {
  using namespace ratfor;
  // Outside all statements, a block is the body of a unit whose header was written as Fortran.
  const auto constructs = open_constructs();
  const bool is_unit =
      brace_level == 0 && std::all_of(constructs.begin(), constructs.end(),
                                      [](const auto& level) { return level.cmd == Cmd::unroll; });
  copyd();
  if (is_unit) put_own_line(id_END);
}

}  // namespace mavo
