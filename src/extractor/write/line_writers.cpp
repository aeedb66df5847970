#include "extractor/write/line_writers.hpp"

#include "core/console.hpp"
#include "extractor/tokens.hpp"
#include "extractor/write/fortran_line.hpp"
#include "extractor/write/output_language.hpp"
#include "extractor/write/output_state.hpp"
#include "extractor/write/subscripts.hpp"

namespace mavo {
namespace {

bool at_line_start = true;
bool after_ampersand = false;

// Option "-g" shows each character, whether it is written or only steers the line writer.
void trace(char c) {
  if (params.trace_chars) print("c = '%c' (0x%x)\n", c, c);
}

Quoting current_quoting() {
  if (params.N_mode) return Quoting::as_typed;
  if (output.in_string) return Quoting::string;
  return output.in_constant ? Quoting::constant : Quoting::none;
}

void fortran_out(char c) {
  if (comment_is_open()) return comment_out(c);

  // Fortran has no strings of several lines: this is how the scanner marks a kept comment.
  const Quoting quoting = current_quoting();
  if (c == '\n' && quoting == Quoting::string) return begin_fortran_comment(CommentKind::kept);

  if (c != ' ' && c != '\n') after_ampersand = c == '&' && quoting == Quoting::none;
  if (!params.reverse_subs[params.lan_no]) return buffer_out(c, quoting);

  const bool ends_statement =
      c == '\n' ? !statement_continues() : c == ';' && quoting == Quoting::none;
  if (ends_statement) flush_subscripts();
  reverse_out(c, quoting);
}

void text_out(char c) {
  switch (params.language) {
    case Language::tex:
    case Language::verbatim: return X_out(c);
    case Language::ratfor:
    case Language::ratfor90: return RAT_out(c);
    default: return C_out(c);
  }
}

// Only TeX has no way to make comments of several lines at once.
bool line_needs_prefix() {
  return output.meta_mode && !params.N_mode &&
         (output.in_string || output.in_version || params.language == Language::tex);
}

// Whether characters need nothing but a place in the C line, as most do.
bool writing_plain_C() {
  return is_c_like(params.language) && !params.trace_chars && !output.meta_mode;
}

// Kept out of line, so that the common case below stays small.
[[gnu::noinline]] void route(char c) {
  trace(c);
  if (writing_fortran()) return fortran_out(c);

  if (at_line_start && line_needs_prefix()) {
    for (const char mark : meta_prefix()) {
      trace(mark);
      text_out(mark);
    }
  }
  text_out(c);
  at_line_start = c == '\n';
}

void route(std::string_view text) {
  for (const char c : text) route(c);
}

}  // namespace

void ini_line_writers() {
  ini_fortran_line();
  ini_text_lines();
}

void put_char(char c) {
  if (!writing_plain_C()) return route(c);
  at_line_start = c == '\n';
  C_out(c);
}

void put_text(std::string_view text) {
  if (text.empty() || !writing_plain_C()) return route(text);
  at_line_start = text.back() == '\n';
  C_out(text);
}

void put_run(std::string_view run) {
  if (!writing_plain_C()) return route(run);
  at_line_start = false;
  C_out_run(run);
}

bool line_is_begun() { return writing_fortran() ? !line_is_empty() : !text_line.text.empty(); }

bool statement_continues() { return after_ampersand && writing_free_form(); }

void begin_fortran_comment(CommentKind kind) {
  if (!output.in_message) close_subscripts();
  begin_comment(kind);
}

void begin_meta_lines(CommentKind kind) {
  trace(tok::kBeginMeta);
  if (writing_fortran()) return begin_fortran_comment(kind);
  RAT_out('\n');
  at_line_start = false;
}

void end_meta_lines() {
  trace(tok::kEndMeta);
  if (writing_fortran()) {
    end_meta_comment();
  } else {
    RAT_out('\n');
  }
}

InterposedLines::InterposedLines() : line_(text_line, {}), at_line_start_(at_line_start, true) {}

}  // namespace mavo
