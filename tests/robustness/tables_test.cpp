// The size of a table decides how much fits into it, and nothing else.

#include <regex>

#include "support/harness.hpp"

namespace mavo::test {
namespace {

// It puts something into every table, and its lines are short enough for the smallest buffers.
const Files kDocument = {
    {"doc.duv", R"(@c
@* Title. Text with |code|.
@m F(x) x
@v + "\\oplus" +
@a
@<Part@>
@m LATE 2
F(LATE);
@ @<Part@>=
a;
@ @a
@n
      i += 1
@ @a
@r
while (i) i = 0;
@ @a
@Lx
\relax
)"},
    {"mavo.sty", "index.name \"Index\"\n"},
};

// The reserved words of its four languages are more names than this.
bool is_too_small(const std::string& option) { return option == "-yn500"; }

// The files that the run writes, without the command line that one of them quotes, and without the
// blanks and line breaks that depend on the length of a line.
Files outputs(const std::string& program, const Words& options) {
  static const std::regex kIncidental(R"(\\Qinfo[^$]*|%\n|\s)");
  const Scratch folder(kDocument);
  folder.output_of(Words{program, "doc", "-TDv", "-#"} + options);
  Files files;
  for (const std::string& name : folder.list()) {
    files[name] = std::regex_replace(folder.read(name), kIncidental, "");
  }
  return files;
}

TEST(Tables, EveryRowWorksAtItsMinimumAndItsMaximum) {
  const std::regex row(R"re( "(\w+)".*min = (\d+),.*max = (\d+)\.)re");
  for (const std::string program : {"mavogen", "mavodoc"}) {
    const Files usual = outputs(program, {});
    int rows = 0;
    for (const std::string& line : split_lines(Scratch().output_of({program, "-y"}))) {
      std::smatch fields;
      if (!std::regex_match(line, fields, row)) continue;
      ++rows;
      for (const std::string& count : {fields.str(2), fields.str(3)}) {
        const std::string option = "-y" + fields.str(1) + count;
        SCOPED_TRACE(option);
        if (is_too_small(option)) {
          EXPECT_THAT(Scratch(kDocument).run({program, "doc", option}).console,
                      HasSubstr("Use command-line option \"-y" + fields.str(1) + "...\""));
        } else {
          EXPECT_EQ(outputs(program, {option}), usual) << program;
        }
      }
    }
    EXPECT_EQ(rows, 29);
    Scratch(Files{{"doc.duv", "@c\n@ @a\na;\n"}}).output_of({program, "doc", "-yn500"});
  }
}

}  // namespace
}  // namespace mavo::test
