#include "core/dot_operators.hpp"

#include <algorithm>
#include <deque>
#include <string>

#include "core/allocator.hpp"
#include "core/bytes.hpp"
#include "core/input/state.hpp"
#include "core/messages.hpp"

namespace mavo {
namespace {

constexpr std::string_view dots0[] = {"@@@", "AND", "EQ",   "EQV", "FALSE", "GE",   "GT", "LE",
                                      "LT",  "NE",  "NEQV", "NOT", "OR",    "TRUE", "XOR"};

std::deque<std::string> dots;

// How many rows the table may hold: row "d" of the memory table says. Its maximum keeps the row
// number within the one byte that a token has for it.
std::size_t most_rows = 0;

}  // namespace

void ini_dots() {
  dots.assign(std::begin(dots0), std::end(dots0));
  most_rows = row_count("d");
}

std::optional<Dot> find_dot(std::string_view letters) {
  const auto row = std::find(dots.begin(), dots.end(), uppercase(letters));
  if (row == dots.end()) return std::nullopt;
  return static_cast<Dot>(row - dots.begin());
}

Dot dot_code(std::string_view letters) {
  if (const std::optional<Dot> known = find_dot(letters)) return *known;
  if (dots.size() >= most_rows) overflow("dot operators", "d");
  dots.push_back(uppercase(letters));
  return static_cast<Dot>(dots.size() - 1);
}

std::string_view dot_symbol(Dot dot) {
  const auto row = static_cast<std::size_t>(dot);
  return dots[row < dots.size() ? row : 0];
}

bool is_dot() {
  if (loc >= limit()) return false;
  char* const end = std::find_if_not(loc, limit(), is_letter);
  const std::string_view letters(loc, end);
  if (letters.empty() || letters.size() > kLongestDotName || *end != '.') return false;
  dot_code(letters);
  return true;
}

}  // namespace mavo
