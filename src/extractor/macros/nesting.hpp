// How deep the expansion in progress has gone: a plain record, which the engine keeps and messages
// show.

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "core/messages.hpp"
#include "core/names.hpp"

namespace mavo {

// Expansions may nest this deep. Every recursion of the macro processor is counted against it.
inline constexpr std::size_t kDeepestExpansion = 200;

// The macros whose results are being scanned, outermost first. They are not expanded again.
class EXPANSION_CHAIN {
 public:
  std::span<const NameNumber> names() const { return {names_.data(), count_}; }
  bool contains(NameNumber name) const { return std::ranges::find(names(), name) != names().end(); }

  // Each name takes a level of expansion of its own, and the levels are counted: so a full chain
  // is a fault of the macro processor.
  void push(NameNumber name) {
    if (count_ == names_.size()) confusion("push", "Expansion chain is deeper than the expansion");
    names_[count_++] = name;
  }
  void pop() { --count_; }

 private:
  std::array<NameNumber, kDeepestExpansion> names_;  // Not cleared: every argument makes a chain.
  std::size_t count_ = 0;
};

struct Nesting {
  std::size_t xlevel = 0;                      // The number of texts being expanded.
  const EXPANSION_CHAIN* outermost = nullptr;  // The chain of the first of them, if any.
};

inline Nesting nesting;

}  // namespace mavo
