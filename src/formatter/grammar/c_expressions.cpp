// The rules for C and C++ expressions.
//
// Typesetting needs no precedence: operands and operators are joined from left to right. A finished
// expression sends the window two scraps back, to an operator or a parenthesis that may be waiting.

#include "formatter/grammar/c_rules.hpp"
#include "formatter/grammar/definitions.hpp"

namespace mavo::grammar {
namespace {

// A function defined without a result type looks like a call until its body or, in C, the
// declaration of a parameter follows.
void begin_untyped_function() {
  defined_at(make_underlined(*s0));
  in_function = true;
  squash(fn_decl, {.rule = 111, .take = 1, .move = 0});
}

}  // namespace

void C_expr() {
  if (window(expr, lbrace) || (window(expr, int_like) && !params.is_Cpp)) {
    begin_untyped_function();
  } else if (window(expr, unop)) {
    squash(expr, {.rule = 2, .take = 2, .move = -2});
  } else if (window(expr, binop, expr)) {
    squash(expr, {.rule = 3, .take = 3, .move = -2});
  } else if (window(expr, binop, decl_hd)) {
    squash(tstart, {.rule = 6061, .take = 3, .move = 0});
  } else if (window(expr, unorbinop, expr)) {
    // TeX does not space an ampersand as it does an operator.
    const auto gap = when(s1.begins_with("\\am"), control_space);
    reduce_to(expr, {.rule = 3000, .take = 3, .move = -2}, s0, gap, s1, gap, s2);
  } else if (window(expr, comma, expr | int_like)) {
    reduce_to(s2->cat, {.rule = 4, .take = 3, .move = -2}, s0, s1, control_space, opt9, s2);
  } else if (window(expr, comma, space)) {
    squash(expr, {.rule = 88, .take = 3, .move = -2});
  } else if (window(expr, expr)) {
    squash(expr, {.rule = 5, .take = 2, .move = -2});
  } else if (window(expr, semi)) {
    squash(stmt, {.rule = 6, .take = 2, .move = -1});
  } else if (window(expr, colon) && (!params.is_Cpp || in_function)) {
    make_underlined(*s0);
    squash(tag, {.rule = 7, .take = 2, .move = 0});
  } else if (window(expr, colon, expr)) {
    reduce_to(expr, {.rule = 701, .take = 3, .move = -2}, s0, blank, s1, blank, s2);
  } else if (window(expr, space)) {
    squash(expr, {.rule = 8, .take = 2, .move = -2});
  }
}

void C__unop() {
  if (window(unop, expr)) {
    squash(expr, {.rule = 140, .take = 2, .move = -2});
  } else if (window(unop, int_like)) {
    squash(int_like, {.rule = 141, .take = 2, .move = 0});
  }
}

void C__binop() {
  if (window(binop, binop)) {
    reduce_to(binop, {.rule = 180, .take = 2, .move = -1}, MATHBIN, s0, open, s1, close, close);
  } else if (window(binop, space)) {
    reduce_to(binop, {.rule = 181, .take = 2, .move = -1}, s0);
  } else if (window(binop, decl_hd) && params.is_Cpp) {
    squash(tstart, {.rule = 6063, .take = 2, .move = 0});
  }
}

// The braces keep TeX from spacing a unary operator as a binary one.
void C_unorbinop() {
  if (window(unorbinop, expr) || window(unorbinop, int_like, any_but(lpar | unop))) {
    reduce_to(s1->cat, {.rule = 150, .take = 2, .move = -2}, open, s0, close, s1);
  } else if (window(unorbinop, binop)) {
    reduce_to(binop, {.rule = 151, .take = 2, .move = -1}, MATHBIN, s0, open, s1, close, close);
  }
}

void C_cast() {
  if (window(cast, expr)) {
    reduce_to(expr, {.rule = 160, .take = 2, .move = -2}, s0, thin, s1);
  } else if (window(cast, unorbinop | reference)) {
    look_elsewhere({.rule = 162, .move = +1});
  } else {
    squash(expr, {.rule = 161, .take = 1, .move = -2});
  }
}

void C_sizeof_like() {
  if (window(sizeof_like, cast)) {
    squash(expr, {.rule = 170, .take = 2, .move = -2});
  } else if (window(sizeof_like, expr)) {
    squash(expr, {.rule = 171, .take = 2, .move = -2});
  }
}

void C_question() {
  if (window(question, expr, colon)) squash(binop, {.rule = 30, .take = 3, .move = -2});
}

void C_new_like() {
  if (window(new_like, expr | decl_hd)) {
    reduce_to(expr, {.rule = 909, .take = 2, .move = -2}, s0, blank, s1,
              when(s1.is(decl_hd), owed_outdent));
  }
}

void C_lpar() {
  if (window(lpar, expr | unorbinop, rpar)) {
    squash(expr, {.rule = 120, .take = 3, .move = -2});
  } else if (window(lpar, rpar)) {
    reduce_to(expr, {.rule = 121, .take = 2, .move = -2}, s0, med, s1);
  } else if (window(lpar, decl_hd, rpar)) {
    if (translation.in_prototype != 0) --translation.in_prototype;
    reduce_to(cast, {.rule = 122, .take = 3, .move = -1}, s0, s1, s2, owed_outdent);
  } else if (window(lpar, stmt)) {
    reduce_to(lpar, {.rule = 123, .take = 2, .move = 0}, s0, s1, blank);
  } else if (window(lpar, for_like, rpar)) {
    squash(expr, {.rule = 1201, .take = 3, .move = -2});
  }
}

// Brackets reduce as parentheses. On request a subscript becomes the argument of a macro instead.
void C_lbracket() {
  if (params.bracket_macro) {
    reduce_to(lpar, {.rule = 5000, .take = 1, .move = 0}, math("\\QXA{"));
  } else {
    reduce_to(lpar, {.rule = 5000, .take = 1, .move = 0}, s0);
  }
}

void C_rbracket() {
  if (params.bracket_macro) replace_first_token(s0->trans, ']', '}');
  reduce_to(rpar, {.rule = 5001, .take = 1, .move = -3}, s0);
}

// Words that stand for an operator or an operand need spaces that the symbols would not.
void C_UNOP() { reduce_to(unop, {.rule = 4443, .take = 1, .move = -1}, s0, control_space); }

void C_BINOP() {
  reduce_to(binop, {.rule = 4444, .take = 1, .move = -1}, control_space, s0, control_space);
}

void C_COMMA() {
  reduce_to(comma, {.rule = 4445, .take = 1, .move = -1}, control_space, s0, control_space);
}

void C__E() { reduce_to(expr, {.rule = 4446, .take = 1, .move = -2}, control_space, s0); }

void C__E_() {
  reduce_to(expr, {.rule = 4447, .take = 1, .move = -2}, control_space, s0, control_space);
}

void C_E_() { reduce_to(expr, {.rule = 4448, .take = 1, .move = -2}, s0, control_space); }

}  // namespace mavo::grammar
