// Scraps: pieces of typeset code on their way through the grammar.
//
// Every token of the code becomes a scrap: a category for the rules to look at, and a translation
// for them to arrange. TeX sets expressions in math mode and layout outside it, so a scrap also
// records which mode each end of its translation needs.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/allocator.hpp"
#include "core/categories.hpp"
#include "formatter/texts.hpp"

namespace mavo {

enum class MathMode : std::uint8_t { either, math, non_math };

struct Mathness {
  MathMode left = MathMode::either;
  MathMode right = MathMode::either;
  bool shifts = false;  // The mode changes somewhere between the ends.
};

inline constexpr Mathness kEitherMode{MathMode::either, MathMode::either};
inline constexpr Mathness kMath{MathMode::math, MathMode::math};
inline constexpr Mathness kNonMath{MathMode::non_math, MathMode::non_math};

struct Scrap {
  Category cat = cat::zero;
  Mathness mathness;
  Text trans = Text::empty;
};

// The scraps that wait to be translated. Code inside code (between bars in a comment, say) is a
// sequence of its own on top of the unfinished one; see NestedScraps.
class ScrapMemory {
 public:
  // Takes the scraps from the allocator, once, at start-up.
  void allocate();

  // Adds a scrap to the current sequence. A full memory ends the run.
  void append(const Scrap& scrap) { scraps_.append(scrap); }

  // Ends the run unless this many more scraps fit.
  void reserve(std::size_t count) const { scraps_.need_room(count); }

  // The current sequence.
  std::span<Scrap> sequence() const { return {scraps_.begin() + base_, scraps_.end()}; }

  // Drops the last scrap of the current sequence, if it has one; or all of them.
  void drop_last();
  void clear() { scraps_.truncate(base_); }

  // Prints the line of the statistics on scraps.
  void print_statistics() const { scraps_.print_statistics("scraps", ","); }

 private:
  friend class NestedScraps;

  Table<Scrap> scraps_;
  std::size_t base_ = 0;  // Where the current sequence begins.
};

inline ScrapMemory scrp_info;

// Starts an empty sequence. At the end of the scope it is dropped, and the one before it goes on.
class NestedScraps {
 public:
  NestedScraps();
  ~NestedScraps();
  NestedScraps(const NestedScraps&) = delete;
  NestedScraps& operator=(const NestedScraps&) = delete;

 private:
  std::size_t outer_base_;
};

// Makes a scrap whose translation is the open text: every token appended since the last freeze.
inline void app_scrap(Category category, Mathness mathness) {
  scrp_info.append({category, mathness, tok_mem.freeze()});
}

// The same, after appending `tex` to the open text.
inline void app_scrap_of(std::string_view tex, Category category, Mathness mathness) {
  app_str(tex);
  app_scrap(category, mathness);
}

// Ends the run unless this many more tokens, texts and scraps fit.
inline void room_for(std::size_t tokens, std::size_t texts, std::size_t scraps) {
  tok_mem.reserve(tokens, texts);
  scrp_info.reserve(scraps);
}

// Outer code is displayed; inner code stands between bars in TeX text or in a comment.
enum class TranslateMode : std::uint8_t { outer, inner };

}  // namespace mavo
