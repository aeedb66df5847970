// The names that a Fortran type declaration declares.
//
// In "integer, intent(in) :: print = 0, n(3)" the list after the "::" declares print and n: the
// names that stand first in it, or after one of its commas, outside parentheses. Fortran has no
// reserved words, so these are names of the program's, whatever keyword they spell. A name in an
// initial value or a bound, as "sum" in "real :: a(n) = sum(b)", is what it is anywhere else.
//
// A statement is such a declaration when its first word is one that the grammar takes for a type,
// as "integer" and "type" are, or for an attribute, as "allocatable" is. So the lists of a "use"
// or of an access statement, which may name operators by their keywords, declare nothing here.

#pragma once

#include "formatter/scan/codes.hpp"

namespace mavo {

class TypeDeclaration {
 public:
  // To be told every token, and whether it stands first on a line that continues no other.
  void note(Code token, bool begins_line);

  // Whether the statement declares the identifier that comes next. One that stands first on a line
  // of its own begins a statement instead.
  bool declares(bool begins_line) const {
    return !begins_line && state_ == State::list && depth_ == 0 && name_due_;
  }

 private:
  enum class State { other, head, list };  // The head is what stands before the "::".

  State state_ = State::other;
  bool at_start_ = true;   // The next token begins a statement.
  int depth_ = 0;          // Of the parentheses and brackets that are open.
  bool name_due_ = false;  // The list begins, or a comma has just parted two of its names.
};

}  // namespace mavo
