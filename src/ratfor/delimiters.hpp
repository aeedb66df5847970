// Reading up to a closing delimiter, with repairs.
//
// A scan follows two pairs of delimiters: the outer pair, whose last closing delimiter ends it, and
// an inner pair, which must balance within each level of the outer. A surplus inner delimiter is
// dropped and a missing one is supplied, so that one slip does not spoil all that follows it.

#pragma once

#include <cstddef>
#include <vector>

#include "extractor/tokens.hpp"

namespace mavo::ratfor {

struct Pair {
  char left = '\0';
  char right = '\0';
};

inline constexpr Pair kParentheses{'(', ')'};
inline constexpr Pair kBraces{'{', '}'};

class DelimitedScan {
 public:
  // The scan begins inside one level of `outer`, which may consist of a right delimiter alone.
  DelimitedScan(Pair outer, Pair inner);

  // Peeks at the next token and counts it; the caller must move past it, unless it is the end.
  Token next();
  // The same, but the end of the text is the end of the run.
  Token next_required();

  // The levels of the outer pair that are open.
  std::size_t depth() const { return open_inner_.size(); }
  bool finished() const { return depth() == 0; }

  // Whether an inner delimiter is open at this level.
  bool inside_inner() const { return open_inner_.back() > 0; }

  unsigned start_line() const { return start_line_; }

 private:
  bool repair(Token token);
  void count(Token token);

  Pair outer_;
  Pair inner_;
  std::vector<std::size_t> open_inner_{0};  // For each open level.
  unsigned start_line_;
};

}  // namespace mavo::ratfor
