// The rules for Fortran and Ratfor, one function for each category that can stand first in a rule.

#pragma once

#include "core/params.hpp"
#include "formatter/grammar/production.hpp"

namespace mavo::grammar {

// One set of rules serves both languages. They part where Fortran closes a construct with a
// statement of its own and Ratfor with a brace.
inline bool in_fortran() { return is_fortran(params.language); }

// Expressions (fortran_expressions.cpp).
void R_expr();
void R_key_wd();
void R_built_in();
void R_unop();
void R_unorbinop();
void R_binop();
void R_slash_like();
void R_exp_op();
void R_colon();
void R_lpar();

// Statements and control flow (fortran_statements.cpp).
void R_lbrace();
void R_stmt();
void R_semi();
void R_newline();
void R_define_like();
void R_label();
void R_tag();
void R_CASE();
void R_case_like();
void R_go_like();
void R_assign_like();
void R_Rdo_like();
void R_do_like();
void R_until_like();
void R_if_like();
void R_if_hd();
void R_else_like();
void R_endif_like();
void R_read_like();
void R_rd_hd();

// Program units, interfaces and derived types (fortran_units.cpp).
void R_program_like();
void R_fcn_hd();
void R_functn();
void R_end_like();
void R_END();
void R_proc_like();
void R_entry_like();
void R_private_like();
void R_struct_like();
void R_str_hd();
void R_op_like();

// Declarations (fortran_declarations.cpp).
void R_int_like();
void R_dcl_hd();
void R_decl();
void R_no_order();
void R_common_like();
void R_cmn_hd();
void R_implicit_like();
void R_imp_hd();

}  // namespace mavo::grammar
