// The rules for Fortran and Ratfor expressions.
//
// They differ from C's in the colon, which makes array sections and substrings, in the slashes
// around a common block's name or a list of data, and in exponents, which are raised.

#include "formatter/grammar/definitions.hpp"
#include "formatter/grammar/fortran_rules.hpp"

namespace mavo::grammar {
namespace {

// A lone "#" is typeset as "\#"; with a colon and a number it makes an automatic label.
bool is_number_sign(Place place) {
  const auto tokens = tok_mem[place->trans];
  return tokens.size() > 1 && tokens[1] == '#';
}

}  // namespace

void R_expr() {
  if (window(expr, unop)) {
    squash(expr, {.rule = 2, .take = 2, .move = -2});
  } else if (window(expr, colon, expr) && is_number_sign(s0)) {
    reduce_to(expr, {.rule = 3333, .take = 3, .move = -2}, s0, "\\Colon", s2);
  } else if (window(expr, binop | unorbinop | colon, expr)) {
    squash(expr, {.rule = 3, .take = 3, .move = -2});
  } else if (window(expr, comma, expr | end_like)) {
    reduce_to(expr, {.rule = 4, .take = 3, .move = -2}, s0, s1, control_space, opt9, s2);
  } else if (window(expr, expr)) {
    squash(expr, {.rule = 5, .take = 2, .move = -2});
  } else if (window(expr, semi)) {
    squash(stmt, {.rule = 6, .take = 2, .move = -2});
  } else if (window(expr, colon, unorbinop, params.bracket_macro ? rpar | rbracket : rpar)) {
    squash(expr, {.rule = 299, .take = 3, .move = -2});
  } else if (window(expr, colon, any_but(lpar))) {
    make_underlined(*s0);
    squash(tag, {.rule = 7, .take = 2, .move = 0});
  } else if (window(expr, comma, int_like)) {
    reduce_to(int_like, {.rule = 4444, .take = 3, .move = -2}, s0, s1, control_space, opt9, s2);
  }
}

void R_key_wd() { squash(expr, {.rule = 4445, .take = 1, .move = -2}); }

void R_built_in() { reduce_to(expr, {.rule = 9998, .take = 1, .move = -2}, s0, thin); }

void R_unop() {
  if (window(unop, expr)) squash(expr, {.rule = 33, .take = 2, .move = -2});
}

// A star with no operand is a unit, a format or an assumed size.
void R_unorbinop() {
  if (window(unorbinop, expr)) {
    reduce_to(expr, {.rule = 140, .take = 2, .move = -2}, open, s0, close, s1);
  } else if (window(unorbinop, binop)) {
    reduce_to(binop, {.rule = 151, .take = 2, .move = -1}, MATHBIN, s0, open, s1, close, close);
  } else if (window(unorbinop, comma | rpar)) {
    squash(expr, {.rule = 141, .take = 1, .move = -2});
  }
}

void R_binop() {
  if (window(binop, binop) && s0.begins_with("/") && s1.begins_with("/")) {
    reduce_to(slashes, {.rule = 180, .take = 2, .move = -1}, open, s0, thin, s1, close);
  } else if (window(binop, binop)) {
    reduce_to(binop, {.rule = 180, .take = 2, .move = -1}, MATHBIN, s0, open, s1, close, close);
  } else if (window(binop, expr, binop) && s0.begins_with("/") && s2.begins_with("/")) {
    make_underlined(*s1);
    reduce_to(slashes, {.rule = 9181, .take = 3, .move = -1}, open, s0, close, s1, open, s2, close);
  }
}

void R_slash_like() {
  if (window(slash_like, slash_like)) {
    reduce_to(slashes, {.rule = 1801, .take = 2, .move = -1}, s0, thin, s1);
  } else if (window(slash_like, expr, slash_like)) {
    squash(slashes, {.rule = 1802, .take = 3, .move = -1});
  }
}

// An exponent is raised only once it has its parentheses, subscripts or arguments.
void R_exp_op() {
  if (window(exp_op, lpar)) {
    look_elsewhere({.rule = 2995, .move = +1});
  } else if (window(exp_op, expr, lpar)) {
    look_elsewhere({.rule = 2996, .move = +2});
  } else if (window(exp_op, expr, expr)) {
    look_elsewhere({.rule = 2997, .move = +1});
  } else if (window(exp_op, expr)) {
    reduce_to(expr, {.rule = 2998, .take = 2, .move = -1}, s0, open, s1, close);
  }
}

void R_colon() {
  if (window(colon, expr | unorbinop)) {
    squash(expr, {.rule = 9500, .take = 2, .move = -2});
  } else if (window(colon, comma, colon)) {
    squash(expr, {.rule = 9502, .take = 3, .move = -2});
  } else {
    squash(expr, {.rule = 9501, .take = 1, .move = 0});
  }
}

void R_lpar() {
  if (window(lpar, expr, rpar)) {
    squash(expr, {.rule = 120, .take = 3, .move = -2});
  } else if (window(lpar, expr, colon, rpar)) {
    reduce_to(expr, {.rule = 9120, .take = 4, .move = -2}, s0, s1, s2, thin, s3);
  } else if (window(lpar, colon, any_but(comma))) {
    reduce_to(lpar, {.rule = 9121, .take = 2, .move = 0}, s0, thin, s1);
  } else if (window(lpar, rpar)) {
    reduce_to(expr, {.rule = 121, .take = 2, .move = -2}, s0, thin, s1);
  } else if (window(lpar, stmt)) {
    reduce_to(lpar, {.rule = 123, .take = 2, .move = 0}, s0, s1, blank);
  }
}

}  // namespace mavo::grammar
