// The rules for C and C++, one function for each category that can stand first in a rule.

#pragma once

#include "core/params.hpp"
#include "formatter/grammar/production.hpp"

namespace mavo::grammar {

// Set from the head of a function to the end of its body, where C++ reads "name :" as a label.
inline bool in_function = false;

// A declaration is indented once, however many type words and parameters it has, so that its
// continuation lines hang. These two pieces open that indentation and close it.
inline void indent_once() {
  if (!translation.indented) put(INDENT);
  translation.indented = true;
}
inline void owed_outdent() {
  if (translation.indented) put(OUTDENT);
  translation.indented = false;
}

// Expressions (c_expressions.cpp).
void C_expr();
void C__unop();
void C__binop();
void C_unorbinop();
void C_cast();
void C_sizeof_like();
void C_question();
void C_new_like();
void C_lpar();
void C_lbracket();
void C_rbracket();
void C_UNOP();
void C_BINOP();
void C_COMMA();
void C__E();
void C__E_();
void C_E_();

// Statements and preprocessor lines (c_statements.cpp).
void C_lbrace();
void C_stmt();
void C_semi();
void C_ignore_scrap();
void C_case_like();
void C_tag();
void C_if_like();
void C_IF();
void C_if_hd();
void C_else();
void C_els_hd();
void C_IF_top();
void C_for_like();
void C_forhd();
void C_do_like();
void C_wh_do();
void C_lproc();
void C_LPRC();
void C_rproc();
void C_space();

// Declarations and functions (c_declarations.cpp).
void C_int_like();
void C_ext_like();
void C_modifier();
void C_huge_like();
void C_virtual();
void C_reference();
void C_imp_reserved();
void C_decl_hd();
void C_decl();
void C_fn_decl();
void C_functn();
void C_typedef_like();

// Structures, classes, namespaces, templates and operator functions (c_classes.cpp).
void C_struct_like();
void C_str_hd();
void C_class_like();
void C_namespace();
void C_template();
void C_langle();
void C_rangle();
void C_tstart();
void C_op_like();

}  // namespace mavo::grammar
