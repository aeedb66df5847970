#include "core/memory_table.hpp"

#include <limits>

#include "core/program.hpp"

namespace mavo {
namespace {

constexpr std::uint32_t kAny = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kNumbered = kNumberLimit - 1;

constexpr AtMaximum both(std::string_view remedy) { return {remedy, remedy}; }

// What fills a table decides what helps when it is full at its largest.
constexpr AtMaximum kWholeDocument = both("Split the document into several.");
constexpr AtMaximum kOneSection = both("Split the section or module.");
// The extractor's texts add up over the document, the formatter's over one section.
constexpr AtMaximum kTexts = {kWholeDocument.extractor, kOneSection.formatter};
// What does not fit is broken or cut, and the run goes on.
constexpr AtMaximum kNeverFull = {};

// Tables of levels within levels fill up when something contains itself, or when the document
// nests deeper than any reader would follow. Splitting does not help them.
constexpr AtMaximum kNestedFiles =
    both("Nest the include files less deeply, and include no file within itself.");
constexpr AtMaximum kNestedModules =
    both("A module may be using itself; if not, nest modules and macros less deeply.");
constexpr AtMaximum kNestedPhrases =
    both("A module name may contain itself; if not, nest the code less deeply.");
constexpr AtMaximum kNestedRatfor =
    both("Nest the Ratfor constructs less deeply, as by moving the inner ones into a subroutine.");
constexpr AtMaximum kNestedMacros =
    both("A macro may be calling itself without end; if not, use $DO, or a module.");
constexpr AtMaximum kParameters =
    both("Give the macro fewer parameters, and its calls fewer arguments.");
constexpr AtMaximum kLongLine = both("Break the line or the statement.");

// clang-format off
MEM_ENTRY rows[] = {
    //     unit    min  default        max  what helps at the max
    {"b",     1,  1000,   90000,      kAny, kWholeDocument},  // Characters of all names.
    {"bs",    1,   500,    1500,      2000, kLongLine},       // An input line.
    {"cb",    1,    10,     255,      1000, kNeverFull},      // An output line of C.
    {"cf",    1,   100,     500,     65536, kNeverFull},      // An echoed Ratfor command.
    {"cg",    1,   100,    2000,     65536, kOneSection},     // A Ratfor command's message.
    {"d",    12,    20,      20,       255, kWholeDocument},  // Dot operators, standard ones too.
    {"dt",    1,  1000,   25000,      kAny, kWholeDocument},  // Deferred macros' tokens.
    {"dx",    1,   100,     500, kNumbered, kWholeDocument},  // Deferred macros' texts.
    {"id",  484,     1,      10,       100, kNestedFiles},    // Include levels.
    {"if",    4,     1,     100,     10000, kWholeDocument},  // Include files to read once.
    {"kt",  412,    10,      50,       100, kNestedModules},  // The extractor's output levels.
    {"kw",  412,    50,     400,      1000, kNestedPhrases},  // The formatter's output levels.
    {"lb",   16,     5,      20,       255, kNestedRatfor},   // Nested Ratfor constructs.
    {"ll",    1,    60,      80,       255, kNeverFull},      // An output line of the formatter.
    {"ln",    1,   600,   10000,     50000, kNeverFull},      // A module name.
    {"lx",    1,    25,     500,     65536, kOneSection},     // A compound assignment's left side.
    {"m",     1,   100,    2000, kNumbered, kWholeDocument},  // Sections.
    {"ma",    2,     1,      20,       255, kParameters},     // A macro's parameters.
    {"mb",    1,  5000,   50000,     65536, kNestedMacros},   // The macro buffer.
    {"n",    68,   500,    4000, kNumbered, kWholeDocument},  // Names.
    {"nf",   16,     1,      15,       256, kWholeDocument},  // Output files.
    {"op",  100,   142,     157,       256, kWholeDocument},  // Operators.
    {"r",    12,   500,   20000,     65536, kWholeDocument},  // Cross-references.
    {"s",     8,  1000,   10000,      kAny, kOneSection},     // Scraps.
    {"sb",    1,   100,     300,      1000, kNeverFull},      // A line of the style file.
    {"tt",    1, 10000,  150000,      kAny, kWholeDocument},  // The extractor's tokens.
    {"tw",    2,  1000,   25000,     65536, kOneSection},     // The formatter's tokens.
    {"x",     1,   500,   10239, kNumbered, kTexts},          // Texts.
    {"xb",    1,    10,      80,      1000, kNeverFull},      // An output line of TeX or verbatim.
};
// clang-format on

}  // namespace

constinit const std::span<MEM_ENTRY> mem = rows;

std::string_view MEM_ENTRY::remedy() const {
  return in_formatter() ? at_maximum.formatter : at_maximum.extractor;
}

MEM_ENTRY* find_row(std::string_view abbrev) {
  for (MEM_ENTRY& row : mem) {
    if (row.abbrev == abbrev) return &row;
  }
  return nullptr;
}

}  // namespace mavo
