#include "formatter/write/meta_comments.hpp"

#include "core/control_codes.hpp"
#include "core/input/state.hpp"
#include "core/params.hpp"
#include "core/style/parameters.hpp"
#include "formatter/scan/codes.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/tokenizer.hpp"
#include "formatter/scraps.hpp"

namespace mavo {
namespace {

// Ends the comment's line, and goes on to the next; false when there is none.
bool end_comment_line(bool skip_empty_lines = false) {
  app('\n');
  while (next_line()) {
    if (!skip_empty_lines || loc != limit()) return true;
  }
  return false;
}

// Code resumes on the line after the one that holds the "@)".
void resume_code() {
  if (!params.N_mode) start_column_mode();
  next_line();
}

// With `loc` on an '@': copies, drops or obeys the command. False when it ends the comment.
bool copy_command() {
  const Code command = ccode[loc[1]];
  switch (command) {
    case '@': app('@'); break;

    case code::line_break:
      if (loc[2] == '*' || loc[2] == '/') app(loc[1]);  // It was the start of a comment.
      break;
    case code::yes_index: break;

    case code::big_line_break: app_str({loc, 2}); break;
    case code::invisible_cmnt: return end_comment_line(loc[2] == '%');
    case code::end_meta: resume_code(); return false;
    case code::new_module: return false;

    default:
      if (lays_out_code(command)) break;  // The comment is no code to lay out.
      if (params.N_mode) return false;
      app(*loc++);
      return true;
  }
  loc += 2;
  return true;
}

void copy_text() {
  for (;;) {
    if (loc >= limit()) {
      if (!end_comment_line()) return;
    } else if (*loc == '@') {
      if (!copy_command()) return;
    } else {
      app(*loc++);
    }
  }
}

}  // namespace

void app_meta_comment() {
  if (!params.N_mode) app(tok::FORCE);
  app(tok::META_TOGGLE);
  app_str(w_style.misc.meta.code.begin);
  column_mode = false;
  copy_text();
  app_str(w_style.misc.meta.code.end);
  app(tok::META_TOGGLE);
  if (!params.N_mode) app(tok::FORCE);
  app_scrap(cat::ignore_scrap, kNonMath);
}

void app_stray_end_meta() {
  resume_code();
  app_str(w_style.misc.meta.code.end);
  app(tok::FORCE);
  app_scrap(cat::ignore_scrap, kNonMath);
}

}  // namespace mavo
