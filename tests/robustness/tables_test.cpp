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

// At its largest, a full table says what helps instead of naming the option that can go no higher.
struct Full {
  const char* name;
  const char* program;
  std::string code;
  Words options;
  const char* message;
};

std::string distinct_names(int count) {
  std::string code;
  for (int i = 0; i < count; ++i) code += "v" + std::to_string(i) + ";\n";
  return code;
}

TEST(Tables, AFullTableAtItsMaximumSaysWhatHelps) {
  const Full kFull[] = {
      {"texts of one section",
       "mavodoc",
       "@ @a\n" + repeat("v;\n", 3000),
       {},
       "Too many texts: current number is 10239, absolute max is 10239.  "
       "Split the section or module."},
      {"texts of the whole document",
       "mavogen",
       repeat("@ @d A 1\n@a a;\n", 5200),
       {"-ytt10000000"},
       "Too many texts: current number is 10239, absolute max is 10239.  "
       "Split the document into several."},
      {"names",
       "mavogen",
       "@ @a\n" + distinct_names(10300),
       {"-yn10239", "-yb1000000", "-ytt10000000"},
       "Too many names: current number is 10239, absolute max is 10239.  "
       "Split the document into several."},
  };
  for (const Full& c : kFull) {
    const Result result =
        Scratch(Files{{"doc.duv", "@c\n" + c.code}}).run(Words{c.program, "doc"} + c.options);
    EXPECT_THAT(result.console, HasSubstr(c.message)) << c.name;
    EXPECT_EQ(result.status, 1) << c.name;
  }
}

}  // namespace
}  // namespace mavo::test
