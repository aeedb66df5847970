#include "core/memory_table.hpp"

#include <limits>

namespace mavo {
namespace {

constexpr std::uint32_t kAny = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kNumbered = kNumberLimit - 1;

// clang-format off
MEM_ENTRY rows[] = {
    //     unit    min  default        max
    {"b",     1,  1000,   90000,      kAny},  // Characters of all names.
    {"bs",    1,   500,    1500,      2000},  // An input line.
    {"cb",    1,    10,     255,      1000},  // An output line of C.
    {"cf",    1,   100,     500,     65536},  // An echoed Ratfor command.
    {"cg",    1,   100,    2000,     65536},  // A Ratfor command's message.
    {"d",    12,    20,      20,       255},  // Dot operators, the standard ones among them.
    {"dt",    1,  1000,   25000,      kAny},  // Deferred macros' tokens.
    {"dx",    1,   100,     500, kNumbered},  // Deferred macros' texts.
    {"id",  484,     1,      10,       100},  // Include levels.
    {"if",    4,     1,     100,     10000},  // Include files to be read only once.
    {"kt",  412,    10,      50,       100},  // The extractor's output levels.
    {"kw",  412,    50,     400,      1000},  // The formatter's output levels.
    {"lb",   16,     5,      20,       255},  // Nested Ratfor constructs.
    {"ll",    1,    60,      80,       255},  // An output line of the formatter.
    {"ln",    1,   600,   10000,     50000},  // A module name.
    {"lx",    1,    25,     500,     65536},  // The left side of a compound assignment.
    {"m",     1,   100,    2000, kNumbered},  // Sections.
    {"ma",    2,     1,      20,       255},  // A macro's parameters.
    {"mb",    1,  5000,   50000,     65536},  // The macro buffer.
    {"n",    68,   500,    4000, kNumbered},  // Names.
    {"nf",   16,     1,      15,       256},  // Output files.
    {"op",  100,   142,     157,       256},  // Operators.
    {"r",    12,   500,   20000,     65536},  // Cross-references.
    {"s",     8,  1000,   10000,      kAny},  // Scraps.
    {"sb",    1,   100,     300,      1000},  // A line of the style file.
    {"tt",    1, 10000,  150000,      kAny},  // The extractor's tokens.
    {"tw",    2,  1000,   25000,     65536},  // The formatter's tokens.
    {"x",     1,   500,   10239, kNumbered},  // Texts.
    {"xb",    1,    10,      80,      1000},  // An output line of TeX or verbatim text.
};
// clang-format on

}  // namespace

constinit const std::span<MEM_ENTRY> mem = rows;

MEM_ENTRY* find_row(std::string_view abbrev) {
  for (MEM_ENTRY& row : mem) {
    if (row.abbrev == abbrev) return &row;
  }
  return nullptr;
}

}  // namespace mavo
