// The statement labels that the extractor invents for Fortran: for "#:0" and "#:n" in macros, for
// the loops of the DO-loop rewriting and for the jumps of Ratfor.
//
// One counter hands them all out, so that no two places use the same label. Fortran allows five
// digits: a label beyond them is written as the largest, with a warning, and counting goes on.

#pragma once

#include <cstdint>

#include "core/format.hpp"

namespace mavo {

inline constexpr std::int32_t kFirstAutomaticLabel = 90000;
inline constexpr std::int32_t kLargestLabel = 99999;

// Options "-d" and "-:": where counting starts. The caller has checked `first`.
void start_labels_at(std::int32_t first);

// Where the warning goes when labels run out: to the console as they are handed out, or also into
// the Fortran that the Ratfor translator is writing, as it writes one. The translator reserves
// labels that it may never need, and a label that is not written does no harm.
enum class LabelUser { extractor, ratfor };

inline constexpr Format kLabelOutOfBounds = "Automatic statement number out of bounds; %ld assumed";

// A label that has never been handed out.
std::int32_t new_statement_label();

// Labels in a row, for one expansion of a macro.
class LabelBlock {
 public:
  explicit LabelBlock(std::int64_t first) : first_(first) {}
  // The n-th of them, from 1.
  std::int32_t operator[](std::int32_t n) const;
  // Whether it lies beyond the largest, in whose place it stands.
  bool is_beyond(std::int32_t n) const { return first_ + n - 1 > kLargestLabel; }

 private:
  std::int64_t first_;
};

// The next `count` labels, at once.
LabelBlock reserve_statement_labels(std::int32_t count, LabelUser user = LabelUser::extractor);

}  // namespace mavo
