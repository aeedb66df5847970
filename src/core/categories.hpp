// The categories of names and of the formatter's grammar.
//
// A name record holds one category for each language. The first four tell an ordinary identifier
// from the three kinds of index entry; any higher one makes the name a reserved word and says how
// the grammar treats it. Scraps use the same numbers, but give the first four other meanings.

#pragma once

#include <cstdint>

namespace mavo::cat {

enum Category : std::uint8_t {
  // Names.
  normal = 0,  // An ordinary identifier.
  roman = 1,   // Index entries, by the type they are set in.
  wildcard = 2,
  typewriter = 3,

  // Expressions and punctuation.
  zero = 0,  // What a rule sees beyond either end of the scraps.
  expr = 1,
  unop = 2,
  binop = 3,
  unorbinop = 4,  // Unary or binary, as the context decides.
  cast = 5,
  question = 6,
  lbrace = 7,
  rbrace = 8,
  decl_hd = 9,  // A declaration up to its semicolon.
  comma = 10,
  lpar = 11,
  rpar = 12,
  lbracket = 13,
  rbracket = 14,
  exp_op = 18,

  // Larger constructs, and their heads ("_hd").
  decl = 20,
  struct_hd = 21,
  label = 22,
  stmt = 23,
  functn = 24,
  fn_decl = 25,  // A function up to its body.
  else_like = 26,
  semi = 27,
  colon = 28,
  tag = 29,  // A label with its colon.
  if_hd = 30,
  common_hd = 31,
  read_hd = 32,
  slashes = 33,  // A name or a list between slashes.
  implicit_hd = 34,
  lproc = 35,  // The start and the end of a preprocessor line.
  rproc = 36,
  ignore_scrap = 37,  // Typeset, but invisible to the rules.
  for_hd = 38,
  newline = 39,
  language_scrap = 40,

  // Reserved words, each named after a typical member. A name in capitals is mostly what its
  // lower-case namesake becomes once a rule has recognised it.
  do_like = 55,
  for_like = 56,
  if_like = 57,
  int_like = 58,
  case_like = 59,
  sizeof_like = 60,
  struct_like = 61,
  typedef_like = 62,
  define_like = 63,
  common_like = 64,
  read_like = 65,
  entry_like = 66,
  implicit_like = 67,
  assign_like = 68,
  built_in = 69,
  Rdo_like = 70,  // The DO of Fortran and Ratfor.
  endif_like = 71,
  end_like = 72,
  END_like = 73,
  go_like = 74,
  no_order = 75,  // Statements that may stand among declarations or after them.
  until_like = 76,
  IF_like = 77,
  IF_top = 78,  // An if statement that may still get an else.
  else_hd = 79,
  ELSE_like = 80,
  space = 81,  // A blank in a preprocessor line.
  LPROC = 82,

  // Words that act as an operator or an operand; the underscores show where they want a space.
  UNOP = 83,
  BINOP = 84,
  COMMA = 85,
  _EXPR = 86,
  _EXPR_ = 87,
  EXPR_ = 88,

  Decl_hd = 89,
  key_wd = 90,
  program_like = 91,
  CASE_like = 92,
  modifier = 93,
  class_like = 94,
  op_like = 95,
  new_like = 96,
  proc_like = 97,
  private_like = 98,
  slash_like = 99,
  fcn_hd = 100,
  END_stmt = 101,
  huge_like = 102,
  imp_reserved = 103,
  extern_like = 104,
  while_do = 105,  // The while that ends a do loop.
  template_ = 106,
  langle = 107,
  tstart = 108,  // The start of a template's argument list.
  tlist = 109,   // The whole list.
  rangle = 110,
  namespace_ = 111,
  virtual_ = 112,
  reference = 113,
};

inline constexpr unsigned kCount = reference + 1;

}  // namespace mavo::cat

namespace mavo {
using cat::Category;
}  // namespace mavo
