// Counted allocation, and the two kinds of table that stand on it.
//
// Tables are made once, with the size that the memory table gives them, and never move. The
// allocator keeps the totals for the statistics and can trace large blocks. Labels and names given
// here must be literals.

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/memory_table.hpp"
#include "core/messages.hpp"

namespace mavo {

// Option "-sm": trace the blocks of at least `show_size` bytes.
inline bool show_mem = false;
inline std::uint32_t show_size = 10000;

// A zeroed block, or null for a count of 0. Exhausted memory ends the run.
void* get_mem0(std::string_view label, std::size_t count, std::size_t unit_size);
void free_mem0(void* block, std::string_view label, std::size_t count, std::size_t unit_size);

// The row with this abbreviation, which must exist, and its current count.
const MEM_ENTRY& find_abbrev(std::string_view abbrev);
inline std::size_t row_count(std::string_view abbrev) { return find_abbrev(abbrev).nunits; }

// Option "-y": gives a row a new count, within its bounds; 0 changes nothing. Warns and returns
// null when there is no such row.
const MEM_ENTRY* msearch(std::string_view abbrev, std::uint64_t count);

// Option "-s": one line on the table of row `abbrev`, and the closing totals.
void stat0(std::string_view name, std::size_t unit_size, std::size_t used, std::string_view abbrev,
           std::string_view ending);
void mem_avail();

// Owns a block of the counted allocator with room for `count` units.
class CountedBlock {
 public:
  CountedBlock() = default;
  CountedBlock(std::string_view label, std::size_t count, std::size_t unit_size)
      : start_(get_mem0(label, count, unit_size), Release{label, count, unit_size}) {}

  void* start() const { return start_.get(); }
  std::size_t count() const { return start_.get_deleter().count; }
  std::string_view label() const { return start_.get_deleter().label; }

 private:
  struct Release {
    std::string_view label;
    std::size_t count;
    std::size_t unit_size;
    void operator()(void* block) const { free_mem0(block, label, count, unit_size); }
  };

  std::unique_ptr<void, Release> start_{nullptr, Release{{}, 0, 0}};
};

// A fixed number of plain elements, all zero or default to begin with.
template <class T>
class CountedArray {
  static_assert(std::is_trivially_destructible_v<T>);

 public:
  CountedArray() = default;
  CountedArray(std::string_view label, std::size_t count) : block_(label, count, sizeof(T)) {
    if constexpr (!std::is_trivial_v<T>) std::uninitialized_value_construct_n(data(), count);
  }

  T* data() const { return static_cast<T*>(block_.start()); }
  std::size_t size() const { return block_.count(); }
  T* begin() const { return data(); }
  T* end() const { return data() + size(); }
  T& operator[](std::size_t index) const { return data()[index]; }

 private:
  CountedBlock block_;
};

// An array with the count of row `abbrev`, and `extra` elements more.
template <class T>
CountedArray<T> alloc(std::string_view abbrev, std::size_t extra = 0) {
  return {abbrev, row_count(abbrev) + extra};
}

// A list of plain elements that may grow to the count of row `abbrev` (plus `extra`). One more
// ends the run with the capacity message for `what`. Room that is never used is never touched.
template <class T>
class Table {
  static_assert(std::is_trivially_destructible_v<T>);

 public:
  Table() = default;
  Table(std::string_view what, std::string_view abbrev, std::size_t extra = 0)
      : block_(abbrev, row_count(abbrev) + extra, sizeof(T)), what_(what) {}

  T& append(const T& element) {
    need_room(1);
    return *std::construct_at(data() + size_++, element);
  }
  // Returns the stored copies.
  std::span<T> append(std::span<const T> elements) {
    need_room(elements.size());
    const std::span<T> stored(end(), elements.size());
    std::uninitialized_copy(elements.begin(), elements.end(), stored.begin());
    size_ += elements.size();
    return stored;
  }
  // Drops the elements from `size` on.
  void truncate(std::size_t size) {
    peak_ = peak();
    size_ = std::min(size, size_);
  }
  void pop_back() { truncate(size_ - 1); }

  T* data() const { return static_cast<T*>(block_.start()); }
  T* begin() const { return data(); }
  T* end() const { return data() + size_; }
  T& operator[](std::size_t index) const { return data()[index]; }
  T& back() const { return data()[size_ - 1]; }

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  std::size_t capacity() const { return block_.count(); }
  // The largest size so far.
  std::size_t peak() const { return std::max(peak_, size_); }

  void print_statistics(std::string_view name, std::string_view ending) const {
    stat0(name, sizeof(T), peak(), block_.label(), ending);
  }

  // Ends the run unless `count` more elements fit.
  void need_room(std::size_t count) const {
    if (count > capacity() - size_) overflow(what_, block_.label());
  }

 private:
  CountedBlock block_;
  std::string_view what_;
  std::size_t size_ = 0;
  std::size_t peak_ = 0;
};

}  // namespace mavo
