/*
 * Selects the rules to try from the current language and the category of the scrap at the window's
 * start. C and C++ share one table, Fortran and Ratfor another, and TeX needs only one short
 * function. A table entry leads to a rule function, which compares the following scraps with its
 * patterns and reduces them or moves the window. Nothing is returned: the effect shows only in the
 * scraps and the window, which must be in position before the call.
 */
#include "formatter/grammar/dispatch.hpp"

#include <array>
#include <initializer_list>
#include <utility>

#include "core/messages.hpp"
#include "core/translator.hpp"
#include "formatter/grammar/c_rules.hpp"
#include "formatter/grammar/fortran_rules.hpp"

namespace mavo::grammar {
namespace {

// A table with one slot for each category, so finding the rules takes a single index instead of a
// search. The order of the rows has no effect, but if a category were listed twice, the later row
// would win.
class RuleSet {
 public:
  using Rules = void (*)();

  constexpr RuleSet(std::initializer_list<std::pair<Category, Rules>> rows) {
    for (const auto& [category, rules] : rows) rules_[category] = rules;
  }

  void operator()() const {
    // A category without a row holds null and leaves everything unchanged. A comma in C is such a
    // case: it is taken in by a rule that starts at a scrap before it, as in "expr, comma, expr".
    if (const Rules rules = rules_[s0->cat]) rules();
  }

 private:
  // The empty braces set every slot to null, which the test in the call operator relies on.
  std::array<Rules, cat::kCount> rules_{};
};

// A new C rule function has no effect until its category has a row here. Exponents and built-in
// functions use the Fortran functions, so a change to those reaches C as well.
constexpr RuleSet C_productions = {
    {expr, C_expr},
    {unop, C__unop},
    {binop, C__binop},
    {unorbinop, C_unorbinop},
    {cast, C_cast},
    {question, C_question},
    {lbrace, C_lbrace},
    {decl_hd, C_decl_hd},
    {lpar, C_lpar},
    {lbracket, C_lbracket},
    {rbracket, C_rbracket},
    {exp_op, R_exp_op},
    {decl, C_decl},
    {struct_hd, C_str_hd},
    {stmt, C_stmt},
    {functn, C_functn},
    {fn_decl, C_fn_decl},
    {else_like, C_else},
    {semi, C_semi},
    {tag, C_tag},
    {if_hd, C_if_hd},
    {lproc, C_lproc},
    {ignore_scrap, C_ignore_scrap},
    {for_hd, C_forhd},
    {do_like, C_do_like},
    {for_like, C_for_like},
    {if_like, C_if_like},
    {int_like, C_int_like},
    {case_like, C_case_like},
    {sizeof_like, C_sizeof_like},
    {struct_like, C_struct_like},
    {typedef_like, C_typedef_like},
    {built_in, R_built_in},
    {IF_like, C_IF},
    {IF_top, C_IF_top},
    {else_hd, C_els_hd},
    {space, C_space},
    {LPROC, C_LPRC},
    {rproc, C_rproc},
    {UNOP, C_UNOP},
    {BINOP, C_BINOP},
    {COMMA, C_COMMA},
    {_EXPR, C__E},
    {_EXPR_, C__E_},
    {EXPR_, C_E_},
    {modifier, C_modifier},
    {class_like, C_class_like},
    {op_like, C_op_like},
    {new_like, C_new_like},
    {huge_like, C_huge_like},
    {imp_reserved, C_imp_reserved},
    {extern_like, C_ext_like},
    {while_do, C_wh_do},
    {template_, C_template},
    {langle, C_langle},
    {tstart, C_tstart},
    {rangle, C_rangle},
    {namespace_, C_namespace},
    {virtual_, C_virtual},
    {reference, C_reference},
};

// Brackets, spelled-out operators, ignored scraps and parts of the conditionals and loops use the
// C functions. A change to one of these must therefore suit Fortran and Ratfor too.
constexpr RuleSet R_productions = {
    {expr, R_expr},
    {unop, R_unop},
    {binop, R_binop},
    {unorbinop, R_unorbinop},
    {lbrace, R_lbrace},
    {decl_hd, R_dcl_hd},
    {lpar, R_lpar},
    {lbracket, C_lbracket},
    {rbracket, C_rbracket},
    {exp_op, R_exp_op},
    {decl, R_decl},
    {struct_hd, R_str_hd},
    {label, R_label},
    {stmt, R_stmt},
    {functn, R_functn},
    {fn_decl, C_fn_decl},
    {else_like, R_else_like},
    {semi, R_semi},
    {colon, R_colon},
    {tag, R_tag},
    {if_hd, R_if_hd},
    {common_hd, R_cmn_hd},
    {read_hd, R_rd_hd},
    {implicit_hd, R_imp_hd},
    {ignore_scrap, C_ignore_scrap},
    {for_hd, C_forhd},
    {newline, R_newline},
    {do_like, R_do_like},
    {for_like, C_for_like},
    {if_like, R_if_like},
    {int_like, R_int_like},
    {case_like, R_case_like},
    {struct_like, R_struct_like},
    {define_like, R_define_like},
    {common_like, R_common_like},
    {read_like, R_read_like},
    {entry_like, R_entry_like},
    {implicit_like, R_implicit_like},
    {assign_like, R_assign_like},
    {built_in, R_built_in},
    {Rdo_like, R_Rdo_like},
    {endif_like, R_endif_like},
    {end_like, R_end_like},
    {END_like, R_END},
    {go_like, R_go_like},
    {no_order, R_no_order},
    {until_like, R_until_like},
    {IF_like, C_IF},
    {IF_top, C_IF_top},
    {else_hd, C_els_hd},
    {UNOP, C_UNOP},
    {BINOP, C_BINOP},
    {COMMA, C_COMMA},
    {_EXPR, C__E},
    {_EXPR_, C__E_},
    {EXPR_, C_E_},
    {key_wd, R_key_wd},
    {program_like, R_program_like},
    {CASE_like, R_CASE},
    {op_like, R_op_like},
    {proc_like, R_proc_like},
    {private_like, R_private_like},
    {slash_like, R_slash_like},
    {fcn_hd, R_fcn_hd},
};

// TeX code is set line by line; the scanner ends each line with a semicolon.
void X_productions() {
  // The window stays in place, so a line grows from the left: with a, b and c, first a and b are
  // joined, then c is added.
  if (window(expr, expr)) {
    squash(expr, {.rule = 5, .take = 2, .move = 0});
  } else if (window(expr, semi)) {
    // Two scraps are taken but only the first is put out, so the semicolon that the scanner added
    // does not appear in the result.
    reduce_to(stmt, {.rule = 6, .take = 2, .move = -1}, s0);
  } else if (window(stmt, stmt)) {
    // Going back one scrap lets the joined statement meet the one before it.
    reduce_to(stmt, {.rule = 250, .take = 2, .move = -1}, s0, FORCE, s1);
  }
}

}  // namespace

void match_production() {
  switch (params.language) {
    case Language::c:
    case Language::cpp: return C_productions();
    case Language::fortran:
    case Language::fortran90: return R_productions();
    case Language::ratfor:
    case Language::ratfor90:
      // Ratfor uses the Fortran table, but reaching this point while Ratfor is not available is an
      // internal error.
      if (!Rat_OK("(translate)")) {
        confusion("match production", "Language shouldn't be Ratfor here");
      }
      return R_productions();
    case Language::tex: return X_productions();
    case Language::verbatim: return;
    case Language::none: confusion("match production", "Language isn't defined");
  }
}

}  // namespace mavo::grammar
