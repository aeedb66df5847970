/*
 * Turns adjoining subscript groups into one list in reverse order, so that "a(i)(j)" comes out as
 * "a(j,i)". Characters inside parentheses are held until the outermost level closes, and the rest
 * go straight to buffer_out().
 */
#include "extractor/write/subscripts.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/messages.hpp"
#include "core/style/parameters.hpp"

namespace mavo {
namespace {

struct HeldChar {
  char c;
  Quoting quoting;
};

struct Group {
  std::ptrdiff_t start;  // In `held`.
  int index;             // Among the groups of its level.
};

std::vector<HeldChar> held;
std::vector<Group> groups;  // Of all open levels, the innermost last.
int depth = 0;
// Only the next character tells whether the level ends or, with a '(', goes on with another group.
bool rparen = false;  // A ')' is held back.

void store(char c, Quoting quoting = Quoting::none) {
  if (depth == 0) {
    buffer_out(c, quoting);
  } else {
    held.push_back({c, quoting});
  }
}

void open_level() {
  // Stored before the depth rises, so an outermost '(' is written at once and is not moved with
  // the groups.
  store('(');
  if (++depth >= t_style.paren.nest) new_sprm("paren.nest", t_style.paren.nest);
  groups.push_back({std::ssize(held), 0});
}

void open_next_group() {
  const int index = groups.back().index + 1;
  if (index >= t_style.paren.num) new_sprm("paren.num", t_style.paren.num);
  groups.push_back({std::ssize(held), index});
}

// Puts the groups of the innermost level in reverse order, and leaves the level.
void unwind() {
  while (groups.back().index > 0) {
    const std::ptrdiff_t reversed = groups.back().start;
    groups.pop_back();
    held.push_back({',', Quoting::none});
    // For "(i)(j)(k)", `held` goes from "ijk" to "ik,j" and then to "k,j,i". Only text from the
    // group's start onward moves, so the starts of outer groups stay right.
    std::rotate(held.begin() + groups.back().start, held.begin() + reversed, held.end());
  }
  groups.pop_back();
  if (--depth > 0) return;

  for (const auto [c, quoting] : held) buffer_out(c, quoting);
  held.clear();
}

}  // namespace

void reverse_out(char c, Quoting quoting) {
  const bool is_code = quoting == Quoting::none;
  if (is_code && c == '(' && rparen && depth > 0) {
    rparen = false;
    return open_next_group();
  }

  close_subscripts();
  if (is_code && c == '(') {
    open_level();
  } else if (is_code && c == ')') {
    rparen = true;
  } else {
    store(c, quoting);
  }
}

void close_subscripts() {
  if (!rparen) return;
  rparen = false;
  if (depth == 0) {
    err0_print(Origin::mavogen, "Missing '('");
  } else {
    unwind();
  }
  store(')');
}

// Groups still open at this point are written out too, but without a ')' being added for them.
void flush_subscripts() {
  close_subscripts();
  while (depth > 0) unwind();
}

}  // namespace mavo
