// Ratfor code laid out over lines at random, wherever the reader lets a statement go on.

#pragma once

#include <random>
#include <string>
#include <string_view>

namespace mavo::test {

// Where a statement goes on in the next line.
enum class GoesOn {
  anywhere,         // Semicolons end statements.
  after_operators,  // Line ends do, unless the line ends in an operator, a comma or an opening
                    // bracket.
};

// `code` with a line end, one time in `odds` (never for 0), between two tokens where the statement
// goes on; `indent` begins the next line. The tokens, and the blanks between them, stay as they
// are.
std::string broken_over_lines(std::string_view code, GoesOn goes_on, int odds, std::mt19937& random,
                              std::string_view indent);

}  // namespace mavo::test
