#include "ratfor/conditionals.hpp"

#include <string>

#include "extractor/write/marks.hpp"
#include "ratfor/constructs.hpp"
#include "ratfor/echo.hpp"
#include "ratfor/fortran.hpp"
#include "ratfor/keywords.hpp"
#include "ratfor/look_ahead.hpp"
#include "ratfor/saving.hpp"
#include "ratfor/statements.hpp"

namespace mavo::ratfor {
namespace {

enum class Branch {
  none,
  plain,     // "else"
  repeated,  // "else" and the construct's keyword, in two words or in one
};

// Reads the words that begin a further branch. The comments before it are written.
Branch next_branch(HeldComments& comments, NameNumber keyword, NameNumber combined_keyword) {
  const Token token = comments.skip_newlines();
  if (!is_word(token, id_else, combined_keyword)) return Branch::none;
  const bool combined = is_word(token, combined_keyword);
  skip(token);
  write_held_marks();
  comments.flush();
  if (combined) return Branch::repeated;

  // A module is the whole branch, whatever it begins with: its marks belong after the ELSE.
  if (glance().kind() == TokenKind::module_reference || !is_word(peek(), keyword))
    return Branch::plain;
  skip(peek());
  return Branch::repeated;
}

}  // namespace

void x_if() {
  const SourceLine keyword = keyword_line();
  const Construct level(Cmd::if_);
  out_first_cmd('i');
  const std::string condition = save_parenthesized();
  put_named_head(keyword, id_IF, condition, id_THEN);
  stmt();

  HeldComments comments;
  Branch branch = Branch::none;
  while ((branch = next_branch(comments, id_if, id_elseif)) == Branch::repeated) {
    const SourceLine else_if = keyword_line();
    put_head(else_if, id_ELSE, id_IF, save_parenthesized(), id_THEN);
    stmt();
  }
  if (branch == Branch::plain) {
    put_line(id_ELSE);
    stmt();
  }
  put_own_line(id_ENDIF, level->construct_name);
  comments.flush();
}

void x_where() {
  const SourceLine keyword = keyword_line();
  const Construct level(Cmd::where);
  out_first_cmd('h');
  const std::string mask = save_parenthesized();
  put_named_head(keyword, id_WHERE, mask);
  stmt();

  HeldComments comments;
  if (next_branch(comments, id_where, id_elsewhere) != Branch::none) {
    put_line(id_ELSE, id_WHERE);
    stmt();
  }
  put_own_line(id_ENDWHERE, level->construct_name);
  comments.flush();
}

}  // namespace mavo::ratfor
