#include "formatter/grammar/math_mode.hpp"

#include <string_view>
#include <utility>
#include <vector>

namespace mavo {
namespace {

// The right end is also the mode in which the next token would be set.
Mathness so_far;

// Brings the translation into a mode. What comes first decides the mode that it starts in.
void enter(MathMode mode, std::string_view mode_switch) {
  if (so_far.right == MathMode::either) {
    so_far.left = mode;
  } else if (so_far.right != mode) {
    app_str(mode_switch);
    so_far.shifts = true;
  }
}

// A brace of a formula that is waiting for its partner.
struct Group {
  Token* opener;
  bool shifted_before;
};
std::vector<Group> open_groups;

void open_group(Token opener) {
  app(opener);
  open_groups.push_back({&tok_mem.open_text().back(), std::exchange(so_far.shifts, false)});
}

// TeX cannot leave a formula inside braces, so a group that holds a comment, say, loses them.
void close_group() {
  const Group group = open_groups.back();
  open_groups.pop_back();
  if (so_far.shifts) {
    *group.opener = tok::kNothing;
  } else {
    app('}');
  }
  so_far.shifts = so_far.shifts || group.shifted_before;
}

}  // namespace

void b_app(Token token) {
  const bool is_layout = token == ' ' || (token >= tok::CCANCEL && token <= tok::FFORCE);
  const MathMode mode = is_layout ? MathMode::non_math : MathMode::math;
  enter(mode, "$");
  so_far.right = mode;
  if (token == '{' || token == tok::MATHBIN) return open_group(token);
  if (token == '}') return close_group();
  app(token);
}

void b_app1(const Scrap& scrap) {
  const auto [left, right, shifts] = scrap.mathness;
  if (left != MathMode::either) {
    // The empty group gives an operator at the edge of the formula something to be spaced from.
    enter(left, left == MathMode::math ? "${}" : "{}$");
    so_far.right = right;
    so_far.shifts = so_far.shifts || shifts;
  }
  app(text_ref(scrap.trans));
}

Mathness take_mathness() { return std::exchange(so_far, kEitherMode); }

}  // namespace mavo
