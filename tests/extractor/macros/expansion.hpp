// One-section documents that use macros, and what the extractor makes of them.

#pragma once

#include <span>
#include <string>

#include "support/harness.hpp"

namespace mavo::test {

struct MacroCase {
  std::string name;
  std::string definitions;
  std::string code;
  std::string output;   // Without the blank space around it.
  std::string message;  // If there is one, the output holds it too and need only contain `output`.
  Words options;
};

struct Extraction : Result {
  std::string output;
};

// `language` is the command that selects it, such as "@c".
Extraction extract_macros(const std::string& language, const MacroCase& row,
                          const Scratch& folder = Scratch());

// Every run must succeed, with no warning but the row's own.
void expect_expansions(const std::string& language, std::span<const MacroCase> rows);

}  // namespace mavo::test
