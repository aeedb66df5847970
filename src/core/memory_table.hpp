// The memory table: one row for each table whose size option "-y" can change.

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace mavo {

// What helps when a table is full and its count can go no higher: the last sentence of the
// message that ends the run. A row that the two programs fill in different ways says it for each.
struct AtMaximum {
  std::string_view extractor;
  std::string_view formatter;
};

struct MEM_ENTRY {
  std::string_view abbrev;  // The letters after "-y".
  int unit_size;            // For the listing only; an allocation knows its own.
  std::uint32_t min;
  std::uint32_t nunits;  // The current count.
  std::uint32_t max;
  AtMaximum at_maximum;

  // What helps in the program that is running.
  std::string_view remedy() const;
};

// Names, sections and texts are numbered below this, where the token formats of both programs
// begin their next class of token.
inline constexpr std::uint32_t kNumberLimit = 10240;

extern const std::span<MEM_ENTRY> mem;

// Null when no row has that abbreviation.
MEM_ENTRY* find_row(std::string_view abbrev);

}  // namespace mavo
