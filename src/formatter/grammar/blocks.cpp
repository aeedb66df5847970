/*
 * Keeps a stack of block numbers whose depth is indent_level_. Closing only lowers the depth, and
 * the slot is overwritten by the next block opened there.
 */
#include "formatter/grammar/blocks.hpp"

#include <algorithm>
#include <string>

#include "core/params.hpp"
#include "formatter/texts.hpp"

namespace mavo::grammar {
namespace {

// Whether a label, without its colon, is how another text begins.
bool compare_text(Text label, Text other) {
  const auto a = tok_mem[indirect(label)];
  const auto b = tok_mem[indirect(other)];
  const auto end = std::find(a.begin(), a.end(), ':');
  return std::mismatch(a.begin(), end, b.begin(), b.end()).first == end;
}

}  // namespace

int Blocks::open() {
  // Opening twice, closing once and opening again yields 1, 2, 3, with 3 replacing 2.
  if (indent_level_ == loop_num_.size()) loop_num_.emplace_back();
  return loop_num_[indent_level_++] = ++max_loop_num_;
}

int Blocks::close() {
  const int number = innermost();
  if (indent_level_ > 0) --indent_level_;
  return number;
}

int Blocks::innermost() const { return loop_num_[indent_level_ > 0 ? indent_level_ - 1 : 0]; }

bool Blocks::ends_at(Text label) const {
  if (indent_level_ == 0) return false;
  // The label was noted before open raised the level, hence the minus one.
  const auto expected = label_text_.find(indent_level_ - 1);
  return expected != label_text_.end() && compare_text(label, expected->second);
}

void app_loop_num(int number) {
  if (params.number_blocks[params.lan_no]) app_str("\\Qblock{" + std::to_string(number) + "}");
}

}  // namespace mavo::grammar
