// The rules for C and C++ declarations and function definitions.
//
// Type words gather into one int_like. When a declarator follows, that becomes a decl_hd, which
// takes in names and commas until a semicolon makes it a declaration, a brace the head of a
// function, or a closing parenthesis a cast (as which a parameter list passes too).

#include "formatter/grammar/c_rules.hpp"
#include "formatter/grammar/definitions.hpp"

namespace mavo::grammar {

// Type words.

void C_int_like() {
  if (window(int_like, unop, expr | int_like)) {
    squash(expr, {.rule = 35, .take = 3, .move = -2});
  } else if (window(int_like, unop, op_like)) {
    look_elsewhere({.rule = 36, .move = +2});
  } else if (window(int_like, int_like | struct_like)) {
    reduce_to(s1->cat, {.rule = 40, .take = 2, .move = 0}, s0, blank, s1);
  } else if (window(int_like, reference)) {
    squash(int_like, {.rule = 43, .take = 2, .move = -2});
  } else if (window(int_like, expr | unorbinop | semi)) {
    reduce_to(decl_hd, {.rule = 41, .take = 1, .move = -1}, s0, when(!s1.is(semi), blank),
              indent_once);
  } else if (window(int_like, comma)) {
    reduce_to(decl_hd, {.rule = 42, .take = 1, .move = -2}, s0, indent_once);
  } else if (window(int_like, rpar)) {
    reduce_to(decl_hd, {.rule = 502, .take = 1, .move = -2}, s0, indent_once);
  } else if (window(int_like, lpar) && params.is_Cpp && translation.in_prototype == 0) {
    reduce_to(expr, {.rule = 5021, .take = 1, .move = -2}, s0, thin);
  } else if (window(int_like, binop, expr)) {
    squash(int_like, {.rule = 5022, .take = 3, .move = -2});
  } else if (window(int_like, langle)) {
    look_elsewhere({.rule = 5997, .move = +1});
  } else if (window(int_like, rangle)) {
    reduce_to(decl_hd, {.rule = 5998, .take = 1, .move = -2}, s0, indent_once);
  } else if (window(int_like, class_like)) {
    reduce_to(class_like, {.rule = 5995, .take = 2, .move = 0}, s0, blank, s1);
  } else if (window(int_like, tlist)) {
    squash(int_like, {.rule = 5999, .take = 2, .move = -2});
  } else if (window(int_like, namespace_)) {
    reduce_to(namespace_, {.rule = 5996, .take = 2, .move = 0}, s0, blank, s1);
  }
}

// The expression after a C++ extern is a linkage, as in extern "C".
void C_ext_like() {
  if (window(extern_like, expr, lbrace) && params.is_Cpp) {
    reduce_to(fn_decl, {.rule = 5025, .take = 2, .move = 0}, s0, blank, s1);
  } else if (window(extern_like, expr) && params.is_Cpp) {
    reduce_to(int_like, {.rule = 5023, .take = 2, .move = 0}, s0, blank, s1);
  } else {
    squash(int_like, {.rule = 5024, .take = 1, .move = 0});
  }
}

// Const and volatile belong to the type before a type word or a struct, union or enum (a class
// in C++), and to the declarator elsewhere.
void C_modifier() {
  if (window(modifier, int_like | struct_like | class_like)) {
    squash(int_like, {.rule = 503, .take = 1, .move = -2});
  } else if (window(modifier, zero)) {
    squash(expr, {.rule = 5040, .take = 1, .move = 0});
  } else if (window(modifier, semi | lbrace)) {
    squash(_EXPR, {.rule = 5042, .take = 1, .move = 0});
  } else {
    squash(EXPR_, {.rule = 5041, .take = 1, .move = 0});
  }
}

void C_huge_like() {
  if (window(huge_like, unorbinop)) {
    reduce_to(unorbinop, {.rule = 505, .take = 2, .move = -1}, s0, control_space, s1);
  }
}

void C_virtual() {
  reduce_to(int_like, {.rule = 506, .take = 1, .move = 0}, s0, when(s1.is(unop), control_space));
}

void C_reference() { squash(unorbinop, {.rule = 507, .take = 1, .move = -1}); }

void C_imp_reserved() { squash(int_like, {.rule = 93, .take = 1, .move = -2}); }

// Declaration heads.

namespace {

// The last parameter is complete: go back to the one before it, or to the parenthesis.
void end_parameters() {
  if (before(1).is(lpar)) {
    look_elsewhere({.rule = 4990, .move = -1});
  } else if (before(2).is(decl_hd)) {
    look_elsewhere({.rule = 4991, .move = -2});
  } else if (before(3).is(decl_hd)) {
    look_elsewhere({.rule = 4992, .move = -3});
  }
}

// A type word after a comma shows that this is a parameter list, unless that is known already.
void begin_parameter(unsigned rule, Place type_word) {
  if (!before(3).is(decl_hd) && !before(2).is(decl_hd) && !type_word.is(modifier)) {
    ++translation.in_prototype;
  }
  reduce_to(decl_hd, {.rule = rule, .take = 1, .move = type_word.offset}, s0);
}

void continue_after_comma() {
  constexpr Pattern kTypeWord = int_like | struct_like | modifier;
  if (window(decl_hd, comma, decl_hd)) {
    reduce_to(decl_hd, {.rule = 501, .take = 3, .move = 0}, s0, s1, control_space, opt9, s2);
  } else if (window(decl_hd, comma, ignore_scrap, decl_hd)) {
    reduce_to(decl_hd, {.rule = 504, .take = 4, .move = 0}, s0, s1, control_space, opt9, s2, s3);
  } else if (window(decl_hd, comma, ignore_scrap, kTypeWord)) {
    begin_parameter(5221, s3);
  } else if (window(decl_hd, comma, kTypeWord)) {
    begin_parameter(52, s2);
  } else {
    reduce_to(decl_hd, {.rule = 54, .take = 2, .move = -1}, s0, s1, blank);
  }
}

}  // namespace

void C_decl_hd() {
  if (window(decl_hd, rpar)) {
    end_parameters();
  } else if (window(decl_hd, decl_hd)) {
    squash(decl_hd, {.rule = 50, .take = 2, .move = 0});
  } else if (window(decl_hd, comma)) {
    continue_after_comma();
  } else if (window(decl_hd, unorbinop)) {
    reduce_to(decl_hd, {.rule = 55, .take = 2, .move = -1}, s0, s1);
  } else if (window(decl_hd, expr)) {
    make_underlined(*s1);
    squash(decl_hd, {.rule = 56, .take = 2, .move = -1});
  } else if (window(decl_hd, binop | colon, expr, comma | semi | rpar)) {
    squash(decl_hd, {.rule = 5661, .take = 3, .move = -1});
  } else if (window(decl_hd, int_like, unop | langle)) {
    look_elsewhere({.rule = 5662, .move = +1});
  } else if (window(decl_hd, lbrace) ||
             (window(decl_hd, int_like) && !before(1).begins_with("("))) {
    in_function = true;
    defined_at(first_id(s0->trans));
    reduce_to(fn_decl, {.rule = 58, .take = 1, .move = 0}, s0, owed_outdent);
  } else if (window(decl_hd, semi)) {
    reduce_to(decl, {.rule = 59, .take = 2, .move = -1}, s0, s1, owed_outdent);
  } else if (window(decl_hd, rangle) && params.is_Cpp) {
    look_elsewhere({.rule = 591, .move = -2});
  } else if (window(decl_hd, struct_like) && params.is_Cpp) {
    squash(decl_hd, {.rule = 593, .take = 2, .move = -1});
  }
}

// Declarations and functions.

// C sets its declarations apart from the statements; in C++ a declaration is a statement.
void C_decl() {
  if (window(decl, decl) && !params.is_Cpp) {
    reduce_to(decl, {.rule = 60, .take = 2, .move = -1}, s0, FORCE, s1);
  } else if (window(decl, functn) || (window(decl, stmt) && !params.is_Cpp)) {
    reduce_to(s1->cat, {.rule = 61, .take = 2, .move = -1}, s0, FFORCE, s1);
  } else if (params.is_Cpp) {
    squash(stmt, {.rule = 611, .take = 1, .move = -1});
  }
}

void C_fn_decl() {
  if (window(fn_decl, semi) && params.is_Cpp) {
    reduce_to(stmt, {.rule = 72, .take = 2, .move = -1}, s0, s1);
  } else if (window(fn_decl, decl)) {
    reduce_to(fn_decl, {.rule = 70, .take = 2, .move = 0}, s0, INDENT, INDENT, FORCE, s1, OUTDENT,
              OUTDENT);
  } else if (window(fn_decl, stmt)) {
    in_function = false;
    reduce_to(functn, {.rule = 71, .take = 2, .move = -1}, s0, FORCE, INDENT, s1, OUTDENT);
  }
}

void C_functn() {
  if (window(functn, functn | decl | stmt)) {
    reduce_to(s1->cat, {.rule = 80, .take = 2, .move = -1}, s0, FFORCE, s1);
  }
}

void C_typedef_like() {
  if (window(typedef_like, decl_hd, expr | int_like)) {
    define_type(*s2);
    reduce_to(decl_hd, {.rule = 90, .take = 2, .move = 0, .from = 1}, s1, s2);
  } else if (window(typedef_like, decl)) {
    reduce_to(decl, {.rule = 91, .take = 2, .move = -1}, s0, blank, s1);
  } else if (window(typedef_like, semi)) {
    squash(stmt, {.rule = 94, .take = 2, .move = -1});
  } else if (window(typedef_like, stmt)) {
    reduce_to(stmt, {.rule = 95, .take = 2, .move = -1}, s0, blank, s1);
  }
}

}  // namespace mavo::grammar
