// Documents, and the lines that the extractor writes for them.

#pragma once

#include <span>
#include <string>

#include "support/harness.hpp"

namespace mavo::test {

struct WrittenCase {
  std::string name;
  std::string document;
  std::string lines;  // The file, less its blank lines.
  Words options;
  std::string error;         // The message of a run that must fail.
  std::string warning = {};  // The message of a run that succeeds all the same.
  Words compile = {};        // The compiler's command that makes "program" of the file...
  std::string printed = {};  // ...and what that program prints.
};

// Runs every row with `options`, without the header and the marks, and looks at `file`.
void expect_written(const Words& options, const std::string& file,
                    std::span<const WrittenCase> rows);

std::string without_blank_lines(const std::string& text);

}  // namespace mavo::test
