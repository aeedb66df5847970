// The rules for Fortran's program units, and for interfaces and derived types, which also run to
// an END. Ratfor writes its units as C does its functions.

#include "formatter/grammar/c_rules.hpp"
#include "formatter/grammar/definitions.hpp"
#include "formatter/grammar/fortran_rules.hpp"

namespace mavo::grammar {
namespace {

// How many units are open. A unit may well begin in one section and end in another.
int fcn_level = 0;

// The outermost unit has a CONTAINS, so its END is set apart from that of its last subprogram.
bool containing = false;

// Fortran-90 has CONTAINS and PRIVATE as statements; Ratfor writes them as labels.
Category heading_end() { return params.language == Language::fortran90 ? semi : colon; }

void gap_after_subprograms() {
  if (fcn_level != 0) return;
  if (containing) put(FFORCE);
  containing = false;
}

}  // namespace

// Program units.

void R_program_like() {
  if (!in_fortran()) {
    ++fcn_level;
    squash(int_like, {.rule = 2998, .take = 1, .move = -1});
  } else if (window(program_like, expr, semi)) {
    ++fcn_level;
    defined_at(make_underlined(*s1));
    reduce_to(fcn_hd, {.rule = 2999, .take = 3, .move = -1}, s0, blank, INDENT, s1, s2, OUTDENT);
  } else if (window(program_like, no_order)) {
    reduce_to(program_like, {.rule = 2997, .take = 2, .move = 0}, s0, blank, s1);
  } else if (window(program_like, semi)) {
    ++fcn_level;
    reduce_to(fcn_hd, {.rule = 2996, .take = 2, .move = -1}, s0);
  }
}

void R_fcn_hd() {
  if (window(fcn_hd, END_stmt)) {
    reduce_to(functn, {.rule = 7172, .take = 2, .move = -1}, s0, FORCE, s1);
  } else if (window(fcn_hd, stmt, END_stmt)) {
    reduce_to(functn, {.rule = 7171, .take = 3, .move = -1}, s0, FORCE, INDENT, s1,
              gap_after_subprograms, OUTDENT, FORCE, s2);
  }
}

void R_functn() {
  if (window(functn, functn) || (window(functn, decl | stmt) && !in_fortran())) {
    reduce_to(s1->cat, {.rule = 80, .take = 2, .move = 0}, s0, FFORCE, s1);
  }
}

void R_end_like() {
  if (window(end_like, Rdo_like | if_like)) {
    reduce_to(endif_like, {.rule = 9860, .take = 2, .move = 0}, s0, blank, s1);
  } else {
    --fcn_level;
    squash(END_like, {.rule = 9861, .take = 1, .move = -1});
  }
}

void R_END() {
  if (window(END_like, program_like | struct_like, expr)) {
    reduce_to(END_like, {.rule = 9860, .take = 3, .move = 0}, s0, blank, s1, blank, s2);
  } else if (window(END_like, program_like | struct_like)) {
    reduce_to(END_like, {.rule = 9861, .take = 2, .move = 0}, s0, blank, s1);
  } else if (window(END_like, semi)) {
    squash(END_stmt, {.rule = 9862, .take = 2, .move = -2});
  }
}

// The MODULE of a MODULE PROCEDURE statement opens no unit.
void R_proc_like() {
  if (fcn_level != 0) --fcn_level;
  squash(int_like, {.rule = 2989, .take = 1, .move = -1});
}

void R_entry_like() {
  if (window(entry_like, expr, semi)) {
    reduce_to(stmt, {.rule = 9990, .take = 3, .move = -2}, FFORCE, BACKUP, s0, blank, s1, s2,
              FORCE);
  } else if (window(entry_like, heading_end())) {
    containing = true;
    reduce_to(stmt, {.rule = 9991, .take = 2, .move = -2}, FFORCE, BACKUP, s0, s1, FORCE);
  }
}

void R_private_like() {
  if (window(private_like, heading_end())) {
    reduce_to(decl, {.rule = 2988, .take = 2, .move = -1}, raw(BACKUP), s0, s1);
  } else {
    squash(int_like, {.rule = 2987, .take = 1, .move = -2});
  }
}

// Derived types and interfaces.

void R_struct_like() {
  if (window(struct_like, lpar)) {
    reduce_to(int_like, {.rule = 9075, .take = 1, .move = 0}, s0);
  } else if (window(struct_like, comma, int_like)) {
    reduce_to(struct_like, {.rule = 90750, .take = 3, .move = 0}, s0, s1, blank, s2);
  } else if (window(struct_like, binop) && !s1.begins_with("/")) {
    squash(struct_like, {.rule = 90751, .take = 2, .move = 0});
  } else if (window(struct_like, expr | slashes | struct_like)) {
    make_underlined(*s1);
    const Category result = params.language == Language::fortran90 ? struct_hd : struct_like;
    reduce_to(result, {.rule = 9076, .take = 2, .move = 0}, s0, blank, s1);
  } else if (window(struct_like, semi)) {
    squash(struct_hd, {.rule = 9077, .take = 1, .move = 0});
  } else if (window(struct_like, lbrace)) {
    reduce_to(struct_hd, {.rule = 100, .take = 2, .move = 0}, s0, INDENT, FORCE, s1);
  }
}

void R_str_hd() {
  if (!in_fortran()) {
    C_str_hd();
  } else if (window(struct_hd, expr)) {
    reduce_to(struct_hd, {.rule = 90760, .take = 2, .move = 0}, s0, thin, s1);
  } else if (window(struct_hd, semi)) {
    ++fcn_level;
    reduce_to(struct_hd, {.rule = 90770, .take = 2, .move = 0}, s0, s1, INDENT);
  } else if (window(struct_hd, decl | functn)) {
    reduce_to(struct_hd, {.rule = 9078, .take = 2, .move = 0}, s0, FORCE, s1);
  } else if (window(struct_hd, END_stmt)) {
    reduce_to(decl, {.rule = 9079, .take = 2, .move = -1}, s0, OUTDENT, FORCE, s1);
  }
}

// OPERATOR(+) names an operator, which the macros around it set without its usual spacing.
void R_op_like() {
  constexpr Place kFurthestParenthesis{4};
  if (!window(op_like, lpar)) return;
  if (const auto end = find_ahead(rpar, s2, kFurthestParenthesis)) {
    reduce_to(expr, {.rule = 6667, .take = end->offset + 1, .move = -2}, s0, blank, s1, open,
              "\\optrue", scraps_between(s2, *end), "\\opfalse", close, *end);
  }
}

}  // namespace mavo::grammar
