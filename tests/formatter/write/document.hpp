// Runs the formatter on a document and hands back everything that it wrote.

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "support/harness.hpp"

namespace mavo::test::write {

struct Formatted {
  Result run;
  std::string tex;
  std::string index;
  std::string modules;
};

// Formats `document` as "doc.duv", beside `others`. The output is plain TeX on long lines, unless
// `options` say otherwise.
Formatted format(std::string_view options, std::string_view document, Files others = {});

struct Case {
  std::string_view name;
  std::string_view options;
  std::string document;
  std::string tex;                // A piece of the TeX file.
  std::string_view message = {};  // The error, if one is due.
  Files others = {};              // Beside the document.
};

// Each document must give its TeX, its verdict, and braces that balance.
void expect_tex(std::span<const Case> cases);

}  // namespace mavo::test::write
