// The operator table: for each operator and language, the TeX that sets it and its category in the
// grammar. A document may give an operator a look of its own with "@v".
//
// The first 128 records are indexed by the scanner's codes, so that finding an ordinary operator
// costs nothing. Fortran's named operators follow them, and are found by name.

#pragma once

#include <span>
#include <string_view>

#include "core/categories.hpp"
#include "core/languages.hpp"
#include "formatter/scan/codes.hpp"

namespace mavo {

// An operator in one language.
struct OP_INFO {
  std::string_view macro;  // Empty when the language has no such operator.
  Category cat = cat::zero;
  bool is_overloaded = false;
  std::string_view defn;  // The text that "@v" gave it.
};

struct OP_ENTRY {
  std::string_view op_spelling;  // The name by which TeX knows it; "<" and ".LT." share one.
  PerLanguage<OP_INFO> lang_info;
};

// The one of three texts that suits a unary operator, a binary one, or any other.
constexpr std::string_view by_arity(const OP_INFO& info, std::string_view unary,
                                    std::string_view binary, std::string_view other) {
  if (info.cat == cat::unop) return unary;
  return info.cat == cat::binop || info.cat == cat::unorbinop ? binary : other;
}

// Makes the table and enters the built-in operators.
void ini_operators();

// The record of the token just read, or null when that is no operator. In Fortran-like code a dot
// operator or an identifier that has no record gets one.
OP_ENTRY* valid_op(Code token);

// Gives `entry`, and every operator of the same name, the text `defn` in the current language.
void overload_operator(const OP_ENTRY& entry, std::string_view defn);

// Every record, in the order of the table.
std::span<const OP_ENTRY> all_operators();

}  // namespace mavo
