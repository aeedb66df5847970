// Runs the formatter on a piece of code and shows the result as a reader would see it.

#pragma once

#include <string>
#include <string_view>

#include "support/harness.hpp"

namespace mavo::test::grammar {

struct Typeset {
  Result run;
  std::string tex;    // The last code part, without its heading.
  std::string index;  // The whole index file.
};

// Formats a document, or one that has `code` as its only code part.
Typeset format_document(std::string_view options, std::string_view document);
Typeset format_code(std::string_view options, std::string_view code);

// The page that the TeX of a code part describes: its line breaks and indentations are carried
// out, two blanks a level, and fonts and math shifts are left out. Most other macros stay.
std::string page_of(std::string_view tex);

struct LayoutCase {
  std::string_view name;
  std::string_view code;
  std::string_view page;
  std::string_view options = {};
};

// The code must reduce completely, leave math mode at every line break and look like the page.
void expect_layout(std::string_view language, const LayoutCase& c);

}  // namespace mavo::test::grammar
