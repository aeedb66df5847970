// Takes a document through the formatter and TeX, and reads the text off the pages.

#pragma once

#include <string>
#include <string_view>

#include "support/harness.hpp"

namespace mavo::test::tex {

struct Engine {
  std::string program;
  std::string option;  // The one that makes the formatter write for it.
};
inline const Engine kLaTeX{"pdflatex", "-PL"};
inline const Engine kPlain{"pdftex", "-PT"};
inline const Engine kEngines[] = {kLaTeX, kPlain};

// Makes doc.pdf of the folder's doc.tex. TeX must find no error, no line that is too long and no
// character that a font lacks, must leave nothing open, and must use outline fonts only.
void run_tex(Scratch& folder, const Engine& engine);

// The same for doc.duv, in which the formatter must find no error either.
void typeset(Scratch& folder, const Engine& engine, std::string_view options = {});

// The text of doc.pdf, in the order in which it was set. It has no page numbers, and no white
// space, of which a page says too little.
std::string text_of_pages(const Scratch& folder);

// Matches such a text if it holds `phrase`, whatever the white space in that.
::testing::Matcher<std::string> shows(std::string_view phrase);

// Where a word first stands in doc.pdf, in points from the top left corner of its page.
struct Position {
  double x = 0;
  double y = 0;
};
Position position_of(const Scratch& folder, std::string_view word);

}  // namespace mavo::test::tex
