// What `mavolines` says that the core has delivered.

#pragma once

#include <regex>
#include <string>

#include "support/harness.hpp"

namespace mavo::test {

// The lines on the console, as "NUMBER|TEXT|" if `numbered` and otherwise as their text.
inline Words delivered(const Result& result, bool numbered = false) {
  static const std::regex start("[0-9]+\\|");
  Words lines;
  for (const std::string& line : split_lines(result.console)) {
    std::smatch number;
    if (!std::regex_search(line, number, start, std::regex_constants::match_continuous)) continue;
    const auto skipped = static_cast<std::size_t>(number.length());
    lines.push_back(numbered ? line : line.substr(skipped, line.size() - skipped - 1));
  }
  return lines;
}

}  // namespace mavo::test
