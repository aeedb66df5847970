// The rules for the declarations of Fortran and Ratfor.
//
// Each kind of declaration has a head that indents its continuation lines and takes in the items of
// its list one by one, until the end of the statement outdents again.

#include <utility>

#include "formatter/grammar/definitions.hpp"
#include "formatter/grammar/fortran_rules.hpp"

namespace mavo::grammar {

// Types.

void R_int_like() {
  // Only the type is taken. The brace stays for R_dcl_hd, which turns the head into a function's
  // and closes the indentation opened here.
  if (window(int_like, lbrace)) {
    reduce_to(decl_hd, {.rule = 940, .take = 1, .move = 0}, INDENT, s0);
  } else if (window(int_like, unorbinop, expr)) {
    reduce_to(int_like, {.rule = 941, .take = 3, .move = -1}, s0, open, s1, s2, close);
  } else if (window(int_like, int_like | no_order)) {
    reduce_to(int_like, {.rule = 40, .take = 2, .move = 0}, s0, blank, s1);
  } else if (window(int_like, comma)) {
    squash(int_like, {.rule = 9001, .take = 2, .move = 0});
  } else if (window(int_like, binop)) {
    reduce_to(decl_hd, {.rule = 9002, .take = 2, .move = 0}, s0, s1, INDENT);
  } else if (window(int_like, slashes)) {
    reduce_to(decl_hd, {.rule = 9002, .take = 1, .move = 0}, s0, blank, INDENT);
  } else if (window(int_like, expr) && first_token(indirect(s1->trans)) == '(') {
    reduce_to(int_like, {.rule = 9003, .take = 2, .move = 0}, s0, thin, s1);
  } else if (window(int_like, expr | semi)) {
    // The item itself is left for R_dcl_hd. For "integer a, b;" rule 41 makes the head, 56 takes
    // a, 54 the comma, 56 takes b, and 59 ends the declaration.
    reduce_to(decl_hd, {.rule = 41, .take = 1, .move = 0}, s0, when(!s1.is(semi), blank), INDENT);
  } else if (window(int_like, rbrace)) {
    squash(decl, {.rule = 411, .take = 1, .move = -1});
  }
}

void R_dcl_hd() {
  if (window(decl_hd, comma)) {
    reduce_to(decl_hd, {.rule = 54, .take = 2, .move = 0}, s0, s1, blank);
  } else if (window(decl_hd, expr)) {
    make_underlined(*s1);
    // The head does not take a name with a value yet. The window moves on to the name first, so
    // that "x = 5" can become one expression and be taken as one item.
    if (s2.begins_with("=")) {
      look_elsewhere({.rule = 55, .move = +1});
    } else {
      squash(decl_hd, {.rule = 56, .take = 2, .move = 0});
    }
  } else if (window(decl_hd, slashes)) {
    squash(decl_hd, {.rule = 57, .take = 2, .move = 0});
  } else if (window(decl_hd, lbrace | int_like | implicit_like)) {
    // What follows shows that the head belonged to a function. Type words are reserved tokens, so
    // in "integer f(x)" the first identifier is f; if there is none, defined_at ignores the null.
    defined_at(first_id(s0->trans));
    reduce_to(fn_decl, {.rule = 58, .take = 1, .move = 0}, s0, OUTDENT);
  } else if (window(decl_hd, semi) && !(params.auto_semi[params.lan_no] && s2.is(lbrace))) {
    // The exchange also clears the flag that R_no_order set, so it does not carry over to the next
    // declaration.
    const Category result = std::exchange(params.unordered_decl, false) ? ignore_scrap : decl;
    reduce_to(result, {.rule = 59, .take = 2, .move = -1}, s0, s1, OUTDENT);
  } else if (window(decl_hd, built_in)) {
    reduce_to(decl_hd, {.rule = 5901, .take = 2, .move = 0}, s0, blank, s1);
  }
}

void R_decl() {
  // Declarations directly before an END count as statements; the END itself is not taken.
  if (window(decl, END_like) && in_fortran()) {
    squash(stmt, {.rule = 960, .take = 1, .move = -1});
  } else if (window(decl, decl)) {
    reduce_to(decl, {.rule = 60, .take = 2, .move = -1}, s0, FORCE, s1);
  } else if (window(decl, stmt | functn)) {
    reduce_to(s1->cat, {.rule = 61, .take = 2, .move = -1}, s0, FFORCE, s1);
  }
}

// DATA, INCLUDE and USE are set as declarations but then ignored, so that they may stand anywhere.
void R_no_order() {
  // The word becomes an ordinary int_like below, so this flag is what tells R_dcl_hd later to
  // ignore the finished declaration.
  params.unordered_decl = true;
  reduce_to(int_like, {.rule = 9996, .take = 1, .move = 0}, FORCE, s0, blank);
}

// COMMON.

void R_common_like() {
  if (window(common_like, expr | slashes | semi)) {
    reduce_to(common_hd, {.rule = 9950, .take = 1, .move = 0}, s0, when(!s1.is(semi), blank),
              INDENT);
  }
}

void R_cmn_hd() {
  // For "common a, b;" R_common_like makes the head, then 9951 takes a, 9953 the comma, 9951 takes
  // b, and 9954 closes the indentation.
  if (window(common_hd, expr)) {
    squash(common_hd, {.rule = 9951, .take = 2, .move = 0});
  } else if (window(common_hd, slashes)) {
    reduce_to(common_hd, {.rule = 9952, .take = 2, .move = 0}, s0, blank, s1, blank);
  } else if (window(common_hd, comma)) {
    reduce_to(common_hd, {.rule = 9953, .take = 2, .move = 0}, s0, s1, blank);
  } else if (window(common_hd, semi)) {
    reduce_to(decl, {.rule = 9954, .take = 2, .move = -1}, s0, s1, OUTDENT);
  }
}

// IMPLICIT.

void R_implicit_like() {
  if (window(implicit_like, int_like | expr)) {
    reduce_to(implicit_hd, {.rule = 9970, .take = 1, .move = 0}, s0, blank, INDENT);
  } else if (window(implicit_like, semi)) {
    reduce_to(implicit_hd, {.rule = 99700, .take = 1, .move = 0}, s0, INDENT);
  }
}

void R_imp_hd() {
  if (window(implicit_hd, unorbinop, expr)) {
    reduce_to(implicit_hd, {.rule = 9971, .take = 3, .move = 0}, s0, open, s1, s2, close, thin);
  } else if (window(implicit_hd, expr)) {
    squash(implicit_hd, {.rule = 9972, .take = 2, .move = 0});
  } else if (window(implicit_hd, comma | int_like)) {
    // The space depends on what comes next: a blank before a type, nothing before an operator such
    // as the one in "real*8", and a thin space otherwise, as before the letters in "integer
    // (i-n)".
    reduce_to(implicit_hd, {.rule = 9973, .take = 2, .move = 0}, s0, s1,
              when(s2.is(int_like), blank), when(!s2.is(int_like | unorbinop), thin));
  } else if (window(implicit_hd, semi)) {
    // The semicolon is left in place, so that R_dcl_hd ends the statement and outdents.
    squash(decl_hd, {.rule = 9974, .take = 1, .move = 0});
  }
}

}  // namespace mavo::grammar
