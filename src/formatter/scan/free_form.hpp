// The ends of statements in free-form Fortran.
//
// The grammar wants a ';' after every statement. In fixed form the line reader supplies it. In free
// form the scanner does, at the end of each line that has left a statement open, and before any
// comment there.

#pragma once

#include "formatter/scan/codes.hpp"

namespace mavo {

class FreeFormStatement {
 public:
  // To be told every token of outer code, and every '&' that joins two lines.
  void note(Code token);

  // Whether a ';' is due at `loc`.
  bool ends_here() const { return state_ == State::open && only_trailer_follows(); }

  // Whether the last line of code asked to be continued, and no code has come since.
  bool is_continued() const { return state_ == State::continued; }

 private:
  enum class State { closed, open, continued };

  static bool only_trailer_follows();

  State state_ = State::closed;
};

}  // namespace mavo
