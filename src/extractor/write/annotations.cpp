// What the output holds besides code: the marks that lead back to the document, and meta-comments.

#include "extractor/write/annotations.hpp"

#include <string_view>

#include "core/format.hpp"
#include "core/style/parameters.hpp"
#include "extractor/write/fortran_line.hpp"
#include "extractor/write/output_language.hpp"
#include "extractor/write/output_state.hpp"
#include "extractor/write/sink.hpp"
#include "extractor/write/truncation.hpp"

namespace mavo {
namespace {

void prn_mod_num(Format format, unsigned section) {
  if (!params.line_info) return;
  if (writing_fortran()) begin_ready_made_line();
  out_str(nsprintf(format, comment_char(), section, end_comment_char[lan_num(out_language)]));
}

// The document's own meta-comments are strings. Messages may hold anything, even the end of a
// comment, and so they get the sturdier frame of the file's header.
const T_META0& meta_frame() {
  const T_META& meta = t_style.meta[params.lan_no];
  return output.in_string && !output.in_version ? meta.msg : meta.hdr;
}

void out_frame(std::string_view text) {
  if (text.empty()) return;
  out_str(text);
  C_putc('\n');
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

}  // namespace

void out_section_start(unsigned section) { prn_mod_num("%c* %ld: *%c\n", section); }

void out_section_end(unsigned section) { prn_mod_num("%c* :%ld *%c\n", section); }

void out_line_mark(Token mark) {
  if (!params.line_info) return;
  nearest_line = mark.line();

  char first = params.language == Language::tex ? '%' : '#';
  if (writing_fortran()) {
    begin_ready_made_line();
    first = line_char();
  } else {
    end_begun_line();
  }
  out_str(nsprintf("%cline %u \"%s\"\n", first, nearest_line, output_spelling(mark.file())));
}

void begin_meta() {
  if (is_fortran_like(params.language)) return begin_fortran_meta();
  if (output.meta_mode) return;

  if (!params.N_mode) {
    if (params.language == Language::tex) end_begun_line();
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
    end_begun_line();  // It may begin with the comment's prefix.
  }
  output.out_state = OutState::symbol;
}

}  // namespace mavo
