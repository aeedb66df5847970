#include "extractor/write/written.hpp"

namespace mavo::test {

void expect_written(const Words& options, const std::string& file,
                    std::span<const WrittenCase> rows) {
  for (const WrittenCase& row : rows) {
    SCOPED_TRACE(row.name);
    const Scratch folder(Files{{"doc.duv", row.document}});
    const Result run = folder.run(Words{"mavogen0", "doc", "-Tv", "-#"} + options + row.options);
    EXPECT_EQ(run.status, row.error.empty() ? 0 : 1) << run;
    EXPECT_THAT(run.console, HasSubstr(row.error));
    EXPECT_THAT(run.console, HasSubstr(row.warning));
    if (!row.compile.empty()) {
      folder.output_of(row.compile + Words{file, "-o", "program"});
      EXPECT_EQ(folder.output_of({"./program"}), row.printed);
    }
    if (row.lines.empty()) continue;
    EXPECT_EQ(without_blank_lines(folder.read(file)), row.lines);
  }
}

std::string without_blank_lines(const std::string& text) {
  std::string kept;
  for (const std::string& line : split_lines(text))
    if (line.find_first_not_of(' ') != std::string::npos) kept += line + '\n';
  return kept;
}

}  // namespace mavo::test
