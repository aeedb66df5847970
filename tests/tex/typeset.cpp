/*
 * Runs the formatter, TeX and the PDF tools one after another in a test's folder and turns their
 * results into test expectations. The steps are linked by fixed file names: doc.duv becomes
 * doc.tex, then doc.pdf and doc.log. Text and positions are read from doc.pdf, so a document must
 * be typeset before either is asked for.
 */
#include "tex/typeset.hpp"

#include <regex>

namespace mavo::test::tex {
namespace {

std::string without_space(std::string_view text) {
  std::string rest(text);
  std::erase_if(rest, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
  return rest;
}

double attribute(const std::string& element, const std::string& name) {
  return std::stod(element.substr(element.find(name + "=\"") + name.size() + 2));
}

}  // namespace

void typeset(Scratch& folder, const Engine& engine, std::string_view options) {
  folder.output_of(Words{"mavodoc", "doc", engine.option} + split_words(options));
  run_tex(folder, engine);
}

void run_tex(Scratch& folder, const Engine& engine) {
  // The colon at the end leaves an empty entry, which stands for TeX's default path; without it
  // the standard files would not be found.
  folder.set_env("TEXINPUTS", source_path("tex").string() + ":");
  folder.output_of({engine.program, "-halt-on-error", "-interaction=nonstopmode", "doc.tex"});
  // TeX can end successfully in spite of these, so the log has to be searched.
  const std::string log = folder.read("doc.log");
  for (const char* complaint : {"Overfull", "Missing character", "\\end occurred", "Font Warning"})
    EXPECT_EQ(count_of(log, complaint), 0) << log;
  EXPECT_THAT(folder.output_of({"pdffonts", "doc.pdf"}), Not(HasSubstr("Type 3")));
}

std::string text_of_pages(const Scratch& folder) {
  const std::string text = folder.output_of({"pdftotext", "-raw", "-enc", "UTF-8", "doc.pdf", "-"});
  // A line of digits just before a form feed is a page number: "end.\n12\n\f" becomes "end.". This
  // must come before without_space, which removes the line ends and form feeds it relies on.
  const std::regex page_number("\n[0-9]+\n?\f");
  return without_space(std::regex_replace(text, page_number, ""));
}

::testing::Matcher<std::string> shows(std::string_view phrase) {
  return HasSubstr(without_space(phrase));
}

Position position_of(const Scratch& folder, std::string_view word) {
  const std::string content = ">" + std::string(word) + "</word>";
  const std::string words = folder.output_of({"pdftotext", "-bbox", "doc.pdf", "-"});
  for (const std::string& line : split_lines(words)) {
    if (line.ends_with(content)) return {attribute(line, "xMin"), attribute(line, "yMax")};
  }
  // The test goes on with the position 0, 0, so further failures may follow from this one.
  ADD_FAILURE() << "No page shows " << word;
  return {};
}

}  // namespace mavo::test::tex
