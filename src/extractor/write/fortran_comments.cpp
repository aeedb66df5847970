/*
 * Gathers comment characters into lines and sends each line out when a newline comes, when it is
 * full or when its comment ends. Open comments form a stack: begin_comment pushes, comment_out
 * feeds the top and must find one open, and the end functions pop only a top of their own kind.
 * Finished lines go straight to the file during a message, and otherwise through
 * interrupt_statement, so that a half-written statement can go on.
 */
#include "extractor/write/fortran_comments.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/bytes.hpp"
#include "core/style/parameters.hpp"
#include "extractor/tokens.hpp"
#include "extractor/write/fortran_line.hpp"
#include "extractor/write/line_count.hpp"
#include "extractor/write/output_language.hpp"
#include "extractor/write/output_state.hpp"

namespace mavo {
namespace {

constexpr int kCommentLength = 80;  // Unless the lines of code are longer still.

struct Comment {
  CommentKind kind;
  std::string line{};
  bool has_text = false;      // More than blanks follows what marks the line as a comment.
  bool skips_blanks = false;  // ...and until then, blanks are dropped.
  bool fresh = true;          // No character has come yet.
};

std::vector<Comment> comments;  // The innermost last.

// A message describes the statement that is being written, so it comes out ahead of its line.
void write_comment_line(std::string_view text) {
  if (output.in_message) {
    write_line(text);
  } else {
    interrupt_statement(text);
  }
}

void begin_line(Comment& comment) {
  comment.has_text = false;
  comment.skips_blanks = comment.kind == CommentKind::note;
  switch (comment.kind) {
    case CommentKind::kept: comment.line = comment_char(); break;
    case CommentKind::block: comment.line = meta_prefix(); break;
    case CommentKind::note:
      comment.line = comment_char();
      if (output.in_message) comment.line += ' ';
      break;
    case CommentKind::ready_made: break;
  }
}

void end_comment() {
  write_comment_line(comments.back().line);
  comments.pop_back();
}

void new_line(Comment& comment) {
  // This pops the element that `comment` refers to, so nothing may use the reference afterwards.
  if (comment.kind == CommentKind::ready_made) return end_comment();
  write_comment_line(comment.line);
  begin_line(comment);
  if (output.in_version) {
    comment.line = meta_prefix();
    comment.skips_blanks = false;
  }
}

// The larger limit wins: with line_length_N at 72 a comment line holds 80 bytes, with 132 it holds
// 132.
bool is_full(const Comment& comment) {
  return comment.kind != CommentKind::ready_made &&
         std::ssize(comment.line) >= std::max(kCommentLength, t_style.line_length_N);
}

void break_line(Comment& comment) {
  // The '&' comes on top of the limit, so a line full at 80 leaves with 81.
  if (writing_free_form()) comment.line += '&';
  write_comment_line(comment.line);
  begin_line(comment);
  // The break falls inside running text, where a blank still separates words, even in a note.
  comment.skips_blanks = false;
}

void write_frame(std::string_view text) {
  if (!text.empty() && !params.N_mode) write_comment_line(text);
}

bool innermost_is(CommentKind kind) { return !comments.empty() && comments.back().kind == kind; }

}  // namespace

void begin_comment(CommentKind kind) {
  if (kind == CommentKind::block) write_frame(t_style.meta[params.lan_no].msg.top);
  comments.push_back({kind});
  begin_line(comments.back());
}

bool comment_is_open() { return !comments.empty(); }

void comment_out(char c) {
  Comment& comment = comments.back();
  if (std::exchange(comment.fresh, false)) {
    if (c == '\n' && comment.kind == CommentKind::block) return;  // The scanner's, after "@(".
    if (c == 'C' && output.in_cdir && needs_free_form_default("cdir_start")) c = '!';
  }
  if (c == '\n') return new_line(comment);
  if (c == ' ' && comment.skips_blanks && !comment.has_text) return;

  // No break comes before a byte that continues a character, so a line may run slightly past the
  // limit rather than split one.
  if (is_full(comment) && !continues_character(c)) break_line(comment);
  comment.line += c == tok::kTypedSemicolon ? ';' : c;
  if (!is_blank(c)) comment.has_text = true;
}

void end_kept_comment() {
  if (innermost_is(CommentKind::kept)) end_comment();
}

void end_meta_comment() {
  if (innermost_is(CommentKind::note)) return end_comment();
  if (!innermost_is(CommentKind::block)) return;

  // When "@)" follows a newline, the buffer holds just the prefix, which is dropped; a note's last
  // line is written even when empty.
  if (comments.back().has_text) write_comment_line(comments.back().line);
  comments.pop_back();
  write_frame(t_style.meta[params.lan_no].msg.bottom);
}

}  // namespace mavo
