// The rules for the executable statements of Fortran and Ratfor.
//
// Ratfor's conditionals and loops nest as C's do, and mostly by C's rules. In Fortran every line of
// such a construct is a statement of its own that indents or outdents what follows; see blocks.hpp.

#include <optional>
#include <string_view>

#include "formatter/grammar/blocks.hpp"
#include "formatter/grammar/c_rules.hpp"
#include "formatter/grammar/fortran_rules.hpp"

namespace mavo::grammar {
namespace {

constexpr std::string_view kLabelColon = "\\Colon\\ ";

// A repeat loop has met its until, so the next statement is the loop's test.
bool found_until = false;

// Pieces that note a block's number.
void opened_block() { app_loop_num(blocks.open()); }
void enclosing_block() { app_loop_num(blocks.innermost()); }
void closed_block() { app_loop_num(blocks.close()); }

bool labels_in_margin() { return in_fortran() && params.label_line; }

// A label also ends every DO loop that names it.
void label_statement() {
  // Blocks close from the innermost outwards, so the last number kept is that of the outermost
  // loop. If two nested loops both end at label 10, this runs twice, puts two OUTDENTs and keeps
  // the outer loop's number. The OUTDENTs go in before the pieces of the rule below, so they head
  // the same translation and the labelled line itself is already outdented.
  std::optional<int> outermost_closed;
  while (blocks.ends_at(s0->trans)) {
    outermost_closed = blocks.close();
    put(OUTDENT);
  }
  // The result takes the category of what was labelled, so a labelled END_like can still be
  // completed by the rules for END_like.
  const Step step{.rule = 271, .take = 2, .move = -2};
  const auto note = [=] {
    if (outermost_closed) app_loop_num(*outermost_closed);
  };
  if (labels_in_margin()) {
    reduce_to(s1->cat, step, FORCE, "\\Qlbl{", s0, "}", s1, note);
  } else {
    reduce_to(s1->cat, step, FFORCE, BACKUP, s0, FORCE, s1, note);
  }
}

}  // namespace

// Sequences and statement ends.

void R_lbrace() {
  if (window(lbrace, rbrace)) {
    reduce_to(stmt, {.rule = 130, .take = 2, .move = -2}, s0, thin, s1);
  } else if (window(lbrace, stmt | decl, rbrace)) {
    reduce_to(stmt, {.rule = 131, .take = 3, .move = -2}, FORCE, s0, FORCE, s1, FORCE, s2);
  }
}

void R_stmt() {
  // What precedes a program unit is made a functn, so that it is later joined to the unit by the
  // rule for two functns. The window moves on to the program_like, which is left untouched here.
  if (window(stmt, program_like) && in_fortran()) {
    squash(functn, {.rule = 9960, .take = 1, .move = +1});
  } else if (window(stmt, stmt)) {
    reduce_to(stmt, {.rule = 250, .take = 2, .move = -2}, s0, BREAK, FORCE, s1);
  } else if (window(stmt, functn)) {
    reduce_to(stmt, {.rule = 251, .take = 2, .move = -2}, s0, FFORCE, s1);
  }
}

// Where Ratfor's lines end its statements, a semicolon left over is no empty statement.
void R_semi() {
  // The semicolon is blanked within its own translation, because the scrap is not dropped but
  // absorbed. Moving back one puts the window on the scrap before it, where the engine merges the
  // pair and keeps the first one's category.
  if (!in_fortran() && params.auto_semi[params.lan_no]) {
    replace_first_token(s0->trans, ';', tok::kNothing);
    squash(ignore_scrap, {.rule = 9280, .take = 1, .move = -1});
  } else {
    reduce_to(stmt, {.rule = 280, .take = 1, .move = -2}, blank, s0);
  }
}

void R_newline() { squash(ignore_scrap, {.rule = 9999, .take = 1, .move = -1}); }

void R_define_like() {
  if (window(define_like, expr)) {
    reduce_to(ignore_scrap, {.rule = 9995, .take = 2, .move = -1}, FORCE, BACKUP, s0, s1, FORCE);
  }
}

// Labels and jumps.

void R_label() {
  // The colon is dropped here and the scrap stays a label, so labels written with and without one
  // meet in the next rule, which supplies the colon for both.
  if (window(label, colon)) {
    reduce_to(label, {.rule = 9270, .take = 2, .move = 0}, s0);
  } else if (window(label, stmt | END_like)) {
    // Only the label is taken. The window stays put, and R_tag then finds the new tag in front of
    // the statement.
    reduce_to(tag, {.rule = 9271, .take = 1, .move = 0}, s0, kLabelColon,
              when(labels_in_margin(), CANCEL));
  }
}

void R_tag() {
  if (window(tag, tag)) {
    reduce_to(tag, {.rule = 270, .take = 2, .move = -1}, s0, FORCE, BACKUP, s1);
  } else if (window(tag, stmt | END_like)) {
    label_statement();
  }
}

void R_CASE() {
  if (in_fortran()) {
    reduce_to(case_like, {.rule = 9258, .take = 1, .move = 0}, BACKUP, s0);
  } else {
    squash(case_like, {.rule = 9259, .take = 1, .move = 0});
  }
}

// What follows decides the outcome: a semicolon makes a complete statement, a colon makes a tag
// for the statement after it. R_go_like also hands its jumps to these rules.
void R_case_like() {
  if (window(case_like, read_like)) {
    reduce_to(case_like, {.rule = 9260, .take = 2, .move = 0}, s0, blank, s1);
  } else if (window(case_like, semi)) {
    squash(stmt, {.rule = 260, .take = 2, .move = -2});
  } else if (window(case_like, colon)) {
    reduce_to(tag, {.rule = 261, .take = 2, .move = -1}, s0, kLabelColon);
  } else if (window(case_like, expr, semi)) {
    reduce_to(stmt, {.rule = 262, .take = 3, .move = -2}, s0, blank, s1, s2);
  } else if (window(case_like, expr | label, colon)) {
    reduce_to(tag, {.rule = 263, .take = 3, .move = -1}, s0, blank, s1, kLabelColon);
  }
}

void R_go_like() {
  if (window(go_like, built_in)) {
    reduce_to(case_like, {.rule = 9850, .take = 2, .move = 0}, s0, blank, s1);
  } else {
    squash(expr, {.rule = 9851, .take = 1, .move = -2});
  }
}

void R_assign_like() {
  if (window(assign_like, expr, built_in, expr)) {
    reduce_to(expr, {.rule = 9980, .take = 4, .move = 0}, s0, blank, s1, blank, s2, blank, s3);
  }
}

// Loops.

void R_Rdo_like() {
  if (!in_fortran()) {
    // The brace is only looked at, not taken, since it begins the body of the loop.
    if (window(Rdo_like, stmt) || window(Rdo_like, expr, lbrace)) {
      reduce_to(for_hd, {.rule = 9603, .take = 2, .move = 0}, s0, blank, s1);
    }
  } else if (window(Rdo_like, for_like)) {
    reduce_to(Rdo_like, {.rule = 9600, .take = 2, .move = 0}, s0, blank, s1);
  } else if (window(Rdo_like, expr, expr, binop) || window(Rdo_like, expr, if_like)) {
    // The first expr is the loop's label. It has to be split off while the two exprs are still
    // separate, for R_expr would squash them into one. Once noted, it lets label_statement
    // recognize the line that ends the loop. The control part stays behind to become the stmt of
    // the last rule.
    blocks.expect_label(s1->trans);
    reduce_to(Rdo_like, {.rule = 9601, .take = 2, .move = 0}, s0, blank, s1);
  } else if (window(Rdo_like, stmt)) {
    // This INDENT is undone elsewhere: by label_statement if the loop ends at a label, or by
    // R_endif_like if it has an end of its own.
    reduce_to(stmt, {.rule = 9602, .take = 2, .move = -2}, s0, blank, s1, opened_block, INDENT);
  }
}

void R_do_like() {
  // The until part is not yet a statement, so the window goes there first. R_until_like makes it a
  // for_like, and when that has been reduced to a stmt, the flag tells the next rule that the
  // second stmt belongs to this loop. Without the flag, an unrelated statement after the loop
  // could not be told from its test.
  if (window(do_like, stmt, until_like)) {
    found_until = true;
    look_elsewhere({.rule = 9190, .move = +2});
  } else if (window(do_like, stmt, stmt) && found_until) {
    found_until = false;
    reduce_to(stmt, {.rule = 9191, .take = 3, .move = -2}, s0, INDENT, FORCE, s1, OUTDENT, FORCE,
              s2);
  } else if (window(do_like, stmt)) {
    reduce_to(stmt, {.rule = 9192, .take = 2, .move = -2}, s0, INDENT, FORCE, s1, OUTDENT, FORCE);
  }
}

void R_until_like() { squash(for_like, {.rule = 9195, .take = 1, .move = 0}); }

// Conditionals.

void R_if_like() {
  if (window(if_like, CASE_like)) {
    reduce_to(if_like, {.rule = 9196, .take = 2, .move = 0}, s0, blank, s1);
  } else if (!in_fortran()) {
    C_if_like();
  } else if (window(if_like, expr, built_in, semi)) {
    // The order matters, because the last rule matches the beginning of all the longer ones. The
    // forms that end in a semicolon open a numbered block and indent; an expr followed directly by
    // a stmt is complete in itself and opens none.
    reduce_to(stmt, {.rule = 9800, .take = 4, .move = -2}, s0, thin, s1, blank, s2, s3,
              opened_block, INDENT);
  } else if (window(if_like, expr, semi)) {
    reduce_to(stmt, {.rule = 9800, .take = 3, .move = -2}, s0, thin, s1, blank, s2, opened_block,
              INDENT);
  } else if (window(if_like, expr, stmt)) {
    reduce_to(stmt, {.rule = 9801, .take = 3, .move = -2}, s0, thin, s1, raw(blank), CANCEL, s2);
  } else if (window(if_like, expr)) {
    reduce_to(if_hd, {.rule = 9802, .take = 2, .move = 0}, s0, thin, s1);
  }
}

void R_if_hd() {
  if (!in_fortran()) {
    C_if_hd();
  } else if (window(if_hd, stmt)) {
    reduce_to(stmt, {.rule = 9900, .take = 2, .move = -2}, s0, BREAK, s1);
  }
}

void R_else_like() {
  if (!in_fortran()) {
    C_else();
  } else if (window(else_like, if_like)) {
    reduce_to(else_like, {.rule = 9910, .take = 2, .move = 0}, s0, blank, s1);
  } else if (window(else_like, semi)) {
    // The OUTDENT and INDENT cancel out, and the block's number is read without closing it, so the
    // block stays open for its endif_like.
    reduce_to(stmt, {.rule = 9911, .take = 2, .move = -2}, OUTDENT, FORCE, s0, s1, enclosing_block,
              INDENT);
  } else if (window(else_like, expr, built_in, semi)) {
    reduce_to(stmt, {.rule = 9912, .take = 4, .move = -2}, OUTDENT, FORCE, s0, thin, s1, blank, s2,
              s3, enclosing_block, INDENT);
  }
}

void R_endif_like() {
  if (window(endif_like, semi)) {
    // R_end_like makes an endif_like for loops as well as conditionals, so both close their blocks
    // here.
    reduce_to(stmt, {.rule = 9880, .take = 2, .move = -2}, OUTDENT, FORCE, s0, s1, closed_block);
  } else if (window(endif_like, expr, semi)) {
    reduce_to(stmt, {.rule = 9880, .take = 3, .move = -2}, OUTDENT, FORCE, s0, blank, s1, s2,
              closed_block);
  }
}

// Input and output.

void R_read_like() {
  if (window(read_like, lpar, expr, rpar)) {
    reduce_to(read_hd, {.rule = 9960, .take = 4, .move = 0}, s0, thin, s1, s2, s3, blank);
  } else if (window(read_like, expr, comma)) {
    reduce_to(read_hd, {.rule = 9961, .take = 3, .move = 0}, s0, blank, s1, s2, blank);
  } else if (window(read_like, expr | unorbinop)) {
    // A scrap that is not taken decides the blank. For read_like, unorbinop, comma, expr, semi, no
    // blank is added here, as R_rd_hd puts one after the comma; it then takes the expr and finally
    // the semi.
    reduce_to(read_hd, {.rule = 9962, .take = 2, .move = 0}, s0, blank, s1,
              when(s2.is(expr), blank));
  } else if (window(read_like, semi)) {
    squash(read_hd, {.rule = 9963, .take = 1, .move = 0});
  }
}

void R_rd_hd() {
  if (window(read_hd, comma)) {
    reduce_to(read_hd, {.rule = 9965, .take = 2, .move = 0}, s0, s1, blank);
  } else if (window(read_hd, expr, comma | semi)) {
    // The comma or semicolon is required but left in place. It shows that the expr is finished,
    // and the next rule still needs it.
    squash(read_hd, {.rule = 9966, .take = 2, .move = 0});
  } else if (window(read_hd, semi, read_like)) {
    // This must come before the plain semicolon rule, which would match too. The result is a
    // read_like again, so the second statement's operands can still be reduced.
    reduce_to(read_like, {.rule = 9967, .take = 3, .move = 0}, s0, s1, FORCE, s2);
  } else if (window(read_hd, semi)) {
    reduce_to(stmt, {.rule = 9968, .take = 2, .move = -2}, s0, s1);
  }
}

}  // namespace mavo::grammar
