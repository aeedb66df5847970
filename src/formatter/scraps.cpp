/*
 * Stacks scrap sequences in one table by moving the base up and back.
 */
#include "formatter/scraps.hpp"

#include <utility>

namespace mavo {

void ScrapMemory::allocate() { scraps_ = {"scraps", "s"}; }

void ScrapMemory::drop_last() {
  if (!sequence().empty()) scraps_.pop_back();
}

NestedScraps::NestedScraps()
    : outer_base_(std::exchange(scrp_info.base_, scrp_info.scraps_.size())) {}

NestedScraps::~NestedScraps() {
  // Clearing must come first: with the outer base restored, it would drop the outer scraps too.
  scrp_info.clear();
  scrp_info.base_ = outer_base_;
}

}  // namespace mavo
