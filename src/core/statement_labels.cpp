#include "core/statement_labels.hpp"

#include <algorithm>

#include "core/messages.hpp"

namespace mavo {
namespace {

// The next label to hand out. It stops one beyond the largest: every label from there on is the
// largest, and the counter cannot overflow however much is reserved.
std::int64_t max_stmt = kFirstAutomaticLabel;

void warn_if_beyond(std::int64_t last, LabelUser user) {
  if (last <= kLargestLabel || user == LabelUser::ratfor) return;
  err0_print(Origin::mavogen, kLabelOutOfBounds, kLargestLabel);
}

}  // namespace

void start_labels_at(std::int32_t first) { max_stmt = first; }

std::int32_t new_statement_label() { return reserve_statement_labels(1)[1]; }

LabelBlock reserve_statement_labels(std::int32_t count, LabelUser user) {
  const LabelBlock block(max_stmt);
  warn_if_beyond(max_stmt + count - 1, user);
  max_stmt = std::min<std::int64_t>(max_stmt + count, kLargestLabel + 1);
  return block;
}

std::int32_t LabelBlock::operator[](std::int32_t n) const {
  return static_cast<std::int32_t>(std::min<std::int64_t>(first_ + n - 1, kLargestLabel));
}

}  // namespace mavo
