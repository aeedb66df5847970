// The rules for C and C++ statements and preprocessor lines. Ratfor shares many of them.

#include "formatter/grammar/c_rules.hpp"
#include "formatter/grammar/definitions.hpp"

namespace mavo::grammar {

// Blocks, sequences and labels.

void C_lbrace() {
  if (window(lbrace, rbrace)) {
    reduce_to(stmt, {.rule = 130, .take = 2, .move = -1}, s0, thin, s1);
  } else if (window(lbrace, stmt | decl | functn, rbrace)) {
    reduce_to(stmt, {.rule = 131, .take = 3, .move = -1}, FORCE, s0, FORCE, s1, FORCE, s2);
  } else if (window(lbrace, expr, rbrace)) {
    squash(expr, {.rule = 132, .take = 3, .move = -2});
  } else if (window(lbrace, expr, comma, rbrace)) {
    squash(expr, {.rule = 132, .take = 4, .move = -2});
  }
}

void C_stmt() {
  if (window(stmt, stmt) || (window(stmt, decl) && params.is_Cpp)) {
    reduce_to(stmt, {.rule = 250, .take = 2, .move = -1}, s0, FORCE, s1);
  } else if (window(stmt, functn)) {
    reduce_to(stmt, {.rule = 251, .take = 2, .move = -1}, s0, FFORCE, s1);
  }
}

void C_semi() { reduce_to(stmt, {.rule = 280, .take = 1, .move = -1}, blank, s0); }

// Only an ignored scrap at the very start gets here; any other joins the scrap before it.
void C_ignore_scrap() {
  if (window(ignore_scrap, stmt | functn)) squash(s1->cat, {.rule = 1, .take = 2, .move = 0});
}

void C_case_like() {
  if (window(case_like, semi)) {
    squash(stmt, {.rule = 260, .take = 2, .move = -1});
  } else if (window(case_like, colon)) {
    squash(tag, {.rule = 261, .take = 2, .move = -1});
  } else if (window(case_like, expr, semi)) {
    reduce_to(stmt, {.rule = 262, .take = 3, .move = -1}, s0, blank, s1, s2);
  } else if (window(case_like, expr, colon)) {
    reduce_to(tag, {.rule = 263, .take = 3, .move = -1}, s0, blank, s1, s2);
  } else if (window(case_like, int_like)) {
    reduce_to(int_like, {.rule = 264, .take = 2, .move = -2}, s0, blank, s1);
  }
}

void C_tag() {
  if (window(tag, tag)) {
    reduce_to(tag, {.rule = 270, .take = 2, .move = -1}, s0, FORCE, BACKUP, s1);
  } else if (window(tag, stmt | decl | functn)) {
    reduce_to(s1->cat, {.rule = 271, .take = 2, .move = -1}, FFORCE, BACKUP, s0, FORCE, s1);
  }
}

// Conditionals.
//
// "if (c)" is an IF_like until something that can begin a statement follows, then an if_hd. With
// its statement it is an IF_top, which stays open for an else and is a plain statement otherwise.
// A preprocessor line after it, as "#ifdef W" before an else that only some builds have, becomes an
// ignored scrap of the IF_top first, so the else after it still finds its if.

void C_if_like() {
  if (window(if_like, lpar, expr, rpar)) {
    reduce_to(IF_like, {.rule = 220, .take = 4, .move = 0}, s0, thin, s1, s2, s3);
  }
}

void C_IF() {
  if (window(IF_like, stmt | lbrace | if_like | for_like | do_like | Rdo_like)) {
    squash(if_hd, {.rule = 230, .take = 1, .move = 0});
  }
}

void C_if_hd() {
  if (window(if_hd, stmt)) {
    reduce_to(IF_top, {.rule = 233, .take = 2, .move = -1}, s0, INDENT, FORCE, s1, OUTDENT);
  } else if (window(if_hd, IF_top, else_like)) {
    look_elsewhere({.rule = 234, .move = +2});
  }
}

void C_else() {
  if (window(else_like, if_like)) {
    reduce_to(if_like, {.rule = 235, .take = 2, .move = 0}, s0, blank, s1);
  } else if (window(else_like, stmt | lbrace | for_like | do_like)) {
    squash(else_hd, {.rule = 236, .take = 1, .move = 0});
  }
}

void C_els_hd() {
  if (window(else_hd, stmt)) {
    reduce_to(ELSE_like, {.rule = 241, .take = 2, .move = -1}, s0, INDENT, FORCE, s1, OUTDENT);
  }
}

void C_IF_top() {
  if (window(IF_top, else_like | else_hd)) {
    look_elsewhere({.rule = 242, .move = +1});
  } else if (window(IF_top, IF_top)) {
    reduce_to(IF_top, {.rule = 238, .take = 2, .move = -1}, s0, FORCE, s1);
  } else if (window(IF_top, ELSE_like)) {
    reduce_to(stmt, {.rule = 239, .take = 2, .move = -1}, s0, FORCE, s1);
  } else if (window(IF_top, IF_like, expr | stmt)) {
    look_elsewhere({.rule = 241, .move = +1});
  } else if (window(IF_top, lproc)) {
    look_elsewhere({.rule = 243, .move = +1});
  } else {
    squash(stmt, {.rule = 240, .take = 1, .move = -1});
  }
}

// Loops.

// Where lines end statements, a single semicolon after the head is the line's end, not the body.
void C_for_like() {
  if (window(for_like, expr, semi) && (!params.auto_semi[params.lan_no] || s3.is(semi))) {
    reduce_to(stmt, {.rule = 200, .take = 3, .move = -2}, s0, thin, s1, blank, INDENT, FORCE, s2,
              OUTDENT);
  } else if (window(for_like, expr, semi)) {
    reduce_to(for_hd, {.rule = 2011, .take = 3, .move = 0}, s0, thin, s1, blank);
  } else if (window(for_like, expr)) {
    reduce_to(for_hd, {.rule = 201, .take = 2, .move = 0}, s0, thin, s1, blank);
  } else if (window(for_like, any_but(lpar))) {
    squash(expr, {.rule = 2010, .take = 1, .move = 0});
  }
}

void C_forhd() {
  if (window(for_hd, stmt)) {
    reduce_to(stmt, {.rule = 210, .take = 2, .move = -1}, s0, INDENT, FORCE, s1, OUTDENT);
  }
}

void C_do_like() {
  if (window(do_like, stmt, for_like)) {
    translation.scraps.set_category(s2.offset, while_do);
    look_elsewhere({.rule = 191, .move = +2});
  } else if (window(do_like, stmt, expr, semi)) {
    reduce_to(stmt, {.rule = 190, .take = 4, .move = -1}, s0, INDENT, FORCE, s1, OUTDENT, FORCE, s2,
              s3);
  }
}

void C_wh_do() { reduce_to(expr, {.rule = 192, .take = 1, .move = 0}, s0, thin); }

// Preprocessor lines.
//
// Blanks are scraps here, because "#define f (x)" is not "#define f(x)". They count until the head
// of the line (the directive, a name and its parameters) has become an LPROC. The finished line is
// an ignored scrap, so it can stand anywhere in the code around it, also when its words, such as
// those of "#if A > 2", make no one scrap.

namespace {

bool active_space = false;  // The head of the line is not complete yet.
bool in_LPROC = false;      // It is, and the rest of the line is being added.

}  // namespace

void C_lproc() {
  if (!in_LPROC) active_space = true;
  if (window(lproc, define_like)) make_underlined(*s3);

  if (window(lproc, else_like | if_like | define_like)) {
    squash(lproc, {.rule = 10, .take = 2, .move = 0});
  } else if (window(lproc, rproc)) {
    in_LPROC = active_space = false;
    squash(ignore_scrap, {.rule = 11, .take = 2, .move = -1});
  } else if (window(lproc, expr)) {
    squash(LPROC, {.rule = 12, .take = 1, .move = 0});
  } else if (window(lproc, space, lpar)) {
    look_elsewhere({.rule = 1332, .move = +2});
  } else if (window(lproc, space, any, lpar)) {
    look_elsewhere({.rule = 1333, .move = +3});
  } else if (window(lproc, space, any, expr)) {
    squash(LPROC, {.rule = 13, .take = 4, .move = 0});
  } else if (window(lproc, space, any, space | ignore_scrap | rproc)) {
    squash(LPROC, {.rule = 14, .take = 3, .move = 0});
  }
}

void C_LPRC() {
  active_space = false;
  in_LPROC = true;

  if (window(LPROC, space)) {
    reduce_to(LPROC, {.rule = 20, .take = 2, .move = 0}, s0, blank);
  } else if (window(LPROC, rproc)) {
    in_LPROC = false;
    squash(ignore_scrap, {.rule = 21, .take = 2, .move = -1});
  } else if (window(LPROC, any, rproc)) {
    in_LPROC = false;
    squash(ignore_scrap, {.rule = 22, .take = 3, .move = -1});
  }
}

// The window reaches the end of a line only when nothing more in it could be reduced.
void C_rproc() {
  Place head = before(1);
  while (!head.is(lproc | LPROC | rproc | zero)) --head.offset;
  if (!head.is(lproc | LPROC)) return;
  in_LPROC = active_space = false;
  squash(ignore_scrap,
         {.rule = 23, .take = 1 - head.offset, .move = head.offset - 1, .from = head.offset});
}

void C_space() {
  if (active_space) {
    look_elsewhere({.rule = 5335, .move = +1});
  } else {
    reduce_to(ignore_scrap, {.rule = 5334, .take = 1, .move = -1});
  }
}

}  // namespace mavo::grammar
