// The notation in which the grammar's rules are written.
//
//     if (window(for_hd, stmt))
//       reduce_to(stmt, {.rule = 210, .take = 2, .move = -1}, s0, INDENT, FORCE, s1, OUTDENT);
//
// says that a loop's head followed by a statement is a statement, set with the body indented on a
// line of its own, and that the search goes on one scrap to the left, where the new statement may
// complete something else. There is a function for each category that can stand first in a rule;
// it applies the first of its rules that matches.

#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

#include "formatter/grammar/math_mode.hpp"
#include "formatter/grammar/window.hpp"

namespace mavo::grammar {

using enum cat::Category;
using tok::BACKUP, tok::BREAK, tok::CANCEL, tok::FFORCE, tok::FORCE, tok::INDENT, tok::MATHBIN,
    tok::OUTDENT;

// What a rule looks for.

// The categories that one place of a rule accepts: `expr`, `expr | decl`, `any`, `any_but(semi)`.
class Pattern {
 public:
  constexpr Pattern() = default;
  constexpr Pattern(Category category) { words_[category / kWordBits] = bit(category); }

  constexpr bool accepts(Category category) const {
    return (words_[category / kWordBits] & bit(category)) != 0;
  }

  friend constexpr Pattern operator|(Pattern a, Pattern b) {
    return {a.words_[0] | b.words_[0], a.words_[1] | b.words_[1]};
  }
  constexpr Pattern operator~() const { return {~words_[0], ~words_[1]}; }

 private:
  static constexpr unsigned kWordBits = 64;

  constexpr Pattern(std::uint64_t low, std::uint64_t high) : words_{low, high} {}
  static constexpr std::uint64_t bit(Category c) { return std::uint64_t{1} << (c % kWordBits); }

  std::array<std::uint64_t, 2> words_{};
};

constexpr Pattern operator|(Category a, Category b) { return Pattern(a) | Pattern(b); }
constexpr Pattern any_but(Pattern pattern) { return ~pattern; }
inline constexpr Pattern any = any_but({});

// A scrap, by its distance from the window's position. As a piece of a rule: its translation.
struct Place {
  int offset;

  const Scrap& operator*() const { return translation.scraps[offset]; }
  const Scrap* operator->() const { return &**this; }

  bool is(Category category) const { return (*this)->cat == category; }
  bool is(Pattern pattern) const { return pattern.accepts((*this)->cat); }

  // Whether the translation itself, no text that it refers to, starts with these bytes.
  bool begins_with(std::string_view bytes) const;
};

inline constexpr Place s0{0};
inline constexpr Place s1{1};
inline constexpr Place s2{2};
inline constexpr Place s3{3};

// The scrap that stands `distance` before the window.
constexpr Place before(int distance) { return {-distance}; }

// Whether the scraps from the position on match the patterns. Inlined, a pattern is a constant.
[[gnu::always_inline]] inline bool window(std::convertible_to<Pattern> auto... patterns) {
  static_assert(sizeof...(patterns) <= Window::kWidth);
  int offset = 0;
  return (Place{offset++}.is(patterns) && ...);
}

// The first scrap of a category from one place to another, which may lie beyond the window.
std::optional<Place> find_ahead(Category category, Place first, Place last);

// What a rule builds.

// A translation is a list of pieces. Places and tokens are kept in the right math mode; a string
// is TeX that does not mind the mode; a function appends what it likes.
inline void put(Place place) { b_app1(*place); }
inline void put(Token token) { b_app(token); }
inline void put(std::string_view tex) { app_str(tex); }
void put(const std::invocable auto& append) { append(); }

inline constexpr Token blank = ' ';
inline constexpr Token open = '{';
inline constexpr Token close = '}';
inline constexpr std::string_view control_space = "\\ ";

// TeX that needs math mode, such as a macro for a symbol.
constexpr auto math(std::string_view tex) {
  return [tex] {
    b_app(tex.front());
    app_str(tex.substr(1));
  };
}

inline constexpr auto thin = math("\\,");
inline constexpr auto med = math("\\;");

// A token that leaves the mode as it is.
constexpr auto raw(Token token) {
  return [token] { app(token); };
}

// A place in a formula where the line may break, reluctantly.
inline void opt9() {
  app(tok::OPT);
  app('9');
}

// A piece that is there only on a condition.
auto when(bool condition, auto piece) {
  return [=] {
    if (condition) put(piece);
  };
}

// The translations of the scraps from one place up to, but not including, another.
constexpr auto scraps_between(Place first, Place end) {
  return [=] {
    for (Place place = first; place.offset < end.offset; ++place.offset) put(place);
  };
}

// What a rule does.

struct Step {
  unsigned rule;  // The number shown in traces; 0 for the engine's own steps.
  int take;       // How many scraps become one.
  int move;       // How far the window moves afterwards.
  int from = 0;   // The offset of the first scrap taken.
};

// Replaces the scraps by one whose translation is what has just been appended.
void reduce(Category result, Step step);

// Replaces the scraps by one whose translation is theirs, side by side.
void squash(Category result, Step step);

// Replaces the scraps by one whose translation is made of the pieces.
void reduce_to(Category result, Step step, const auto&... pieces) {
  (put(pieces), ...);
  reduce(result, step);
}

struct Detour {
  unsigned rule;
  int move;
};

// Changes nothing, but sends the window to a place where something has to be reduced first. A
// detour to the left is given up, as if the rule had not matched, when it keeps coming to nothing.
void look_elsewhere(Detour detour);

}  // namespace mavo::grammar
