// The state of the translation in progress: a window that slides over the scraps.
//
// The scraps are reduced where they lie. Those read so far, the working sequence, stand at the
// front and the unread ones at the back; every reduction widens the gap between the two. Scraps
// cross the gap only as the window comes near them, so replacing some by one moves no more than a
// few others.

#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "formatter/scraps.hpp"

namespace mavo::grammar {

class Window {
 public:
  // How many scraps a rule may count on, from the position on.
  static constexpr int kWidth = 4;

  Window() = default;
  explicit Window(std::span<Scrap> scraps) : scraps_(scraps.data()), end_(std::ssize(scraps)) {}

  // Reads on until `width` scraps from the position are in the working sequence, or all are.
  void fill(int width = kWidth) {
    while (lo_ < pp_ + width && hi_ < end_) scraps_[lo_++] = scraps_[hi_++];
  }

  // The scrap at an offset from the position; an empty one beyond the working sequence.
  const Scrap& operator[](int offset) const {
    const std::ptrdiff_t index = pp_ + offset;
    return index >= 0 && index < lo_ ? scraps_[index] : kNoScrap;
  }

  void set_category(int offset, Category category) { scraps_[pp_ + offset].cat = category; }

  // Puts one scrap in place of `count`, from an offset on.
  void replace(int offset, int count, const Scrap& scrap) {
    Scrap* const first = scraps_ + pp_ + offset;
    *first = scrap;
    if (count == 1) return;
    std::copy(first + count, scraps_ + lo_, first + 1);
    lo_ -= count - 1;
  }

  // Moves the position, but never before the first scrap.
  void move(int distance) { pp_ = std::max<std::ptrdiff_t>(pp_ + distance, 0); }

  // Grows whenever a scrap is read or the sequence gets shorter, which cannot go on for ever.
  std::ptrdiff_t progress() const { return hi_ + (hi_ - lo_); }

  bool past_end() const { return pp_ >= lo_; }
  std::size_t position() const { return static_cast<std::size_t>(pp_); }
  std::span<Scrap> working() const { return {scraps_, scraps_ + lo_}; }
  std::span<Scrap> unread() const { return {scraps_ + hi_, scraps_ + end_}; }

 private:
  static constexpr Scrap kNoScrap{};

  Scrap* scraps_ = nullptr;
  std::ptrdiff_t pp_ = 0;  // The position.
  std::ptrdiff_t lo_ = 0;  // The end of the working sequence.
  std::ptrdiff_t hi_ = 0;  // The first unread scrap.
  std::ptrdiff_t end_ = 0;
};

// Everything that starts afresh with each translation. Translations never nest: inner code is
// finished before the code around it is reduced.
struct Translation {
  Window scraps;
  TranslateMode mode = TranslateMode::outer;
  bool rule_applied = false;    // In the present step.
  std::ptrdiff_t progress = 0;  // Of the window, when the last rule was applied.
  int idle_rules = 0;           // How many in a row have left that as it was.
  int in_prototype = 0;         // The depth of C parameter lists.
  bool indented = false;        // A C declaration has been indented and still owes its OUTDENT.
};

inline Translation translation;

}  // namespace mavo::grammar
