/*
 * Turns a table row into a one-section document, runs the extractor on it and compares status,
 * console and output. Rows without a message need a clean verdict and equal output; the others
 * need only contain both texts. Each row gets a Scratch of its own from a default argument.
 */
#include "extractor/macros/expansion.hpp"

namespace mavo::test {
namespace {

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \n") + 1 - first);
}

}  // namespace

Extraction extract_macros(const std::string& language, const MacroCase& row,
                          const Scratch& folder) {
  folder.write("doc.duv", language + "\n@ \n" + row.definitions + "\n@a\n" + row.code + "\n");
  const Result result =
      folder.run(Words{"mavogen0", "doc", "-#", "-Tv", "-B", "-=out"} + row.options);
  // A run that wrote no file counts as empty output, so the comparison fails instead of the read.
  return {result, folder.exists("out") ? trimmed(folder.read("out")) : ""};
}

void expect_expansions(const std::string& language, std::span<const MacroCase> rows) {
  for (const MacroCase& row : rows) {
    SCOPED_TRACE(row.name);
    const Extraction run = extract_macros(language, row);
    EXPECT_EQ(run.status, 0) << run.console;
    if (row.message.empty()) {
      EXPECT_THAT(run.console, HasSubstr("No errors were found."));
      EXPECT_EQ(run.output, row.output);
    } else {
      EXPECT_THAT(run.console, HasSubstr(row.message));
      EXPECT_THAT(run.output, HasSubstr(row.output));
    }
  }
}

}  // namespace mavo::test
