#include "extractor/write/meta_comments.hpp"

#include "core/scoped.hpp"
#include "core/style/parameters.hpp"
#include "extractor/write/characters.hpp"
#include "extractor/write/line_writers.hpp"
#include "extractor/write/output_language.hpp"
#include "extractor/write/output_state.hpp"

namespace mavo {
namespace {

// The document's own meta-comments are strings. Messages may hold anything, even the end of a
// comment, and so they get the sturdier frame of the file's header.
const T_META0& meta_frame() {
  const T_META& meta = t_style.meta[params.lan_no];
  return output.in_string && !output.in_version ? meta.msg : meta.hdr;
}

void out_frame(std::string_view text) {
  if (text.empty()) return;
  put_text(text);
  put_char('\n');
}

void begin_fortran_meta() {
  output.out_state = OutState::symbol;
  if (output.meta_mode) {
    xpn_Ratfor = false;
    return;
  }
  output.meta_mode = true;
  begin_meta_lines(output.in_string ? CommentKind::block : CommentKind::note);
}

void finish_line() {
  if (line_is_begun()) put_char('\n');
}

// A message has no tokens, but its characters look as they would in code.
void put_message_character(char c) {
  if (c == '\n') put_text(line_protection());
  if (needs_blank_before({&c, 1})) put_char(' ');
  put_char(stand_in(c));
  if (needs_blank_after(c)) put_char(' ');
}

}  // namespace

void begin_meta() {
  if (is_fortran_like(params.language)) return begin_fortran_meta();
  if (output.meta_mode) return;

  if (!params.N_mode) {
    if (params.language == Language::tex) finish_line();
    out_frame(meta_frame().top);
    if (!output.in_string || output.in_version) output.out_state = OutState::symbol;
  }
  output.meta_mode = true;
}

void end_meta() {
  output.meta_mode = false;
  if (is_fortran_like(params.language)) {
    xpn_Ratfor = true;
    end_meta_lines();
  } else if (params.N_mode) {
    return;
  } else {
    out_frame(meta_frame().bottom);
    finish_line();  // It may begin with the comment's prefix.
  }
  output.out_state = OutState::symbol;
}

void write_message(std::string_view text) {
  const InterposedLines own_lines;
  const Scoped flags(output);
  const Scoped n_mode(params.N_mode, false);
  const Scoped translation(xpn_Ratfor);

  // C's comments do not nest, so inside one a message needs the other frame.
  if (writing_fortran() || (output.meta_mode && is_c_like(params.language)))
    output.in_string = false;
  output.in_message = true;
  output.meta_mode = output.in_constant = output.in_cdir = false;

  begin_meta();
  begin_meta();
  for (const char c : text) put_message_character(c);
  end_meta();
}

}  // namespace mavo
