// The size of a table decides how much fits into it, and nothing else.

#include <regex>
#include <string>
#include <utility>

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

// "v0;" to "v<count - 1>;", each followed by `separator`.
std::string distinct_names(int count, const std::string& separator = ";\n") {
  std::string code;
  for (int i = 0; i < count; ++i) code += "v" + std::to_string(i) + separator;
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
      {"sections, which stop there whatever -ym says",
       "mavogen",
       repeat("@\n", 10240),
       {},
       "Too many sections: current number is 10239, absolute max is 10239.  "
       "Split the document into several."},
      // Splitting does not help a table of levels within levels.
      {"a module that uses itself",
       "mavogen",
       "@ @a @<A@>\n@ @<A@>=@<A@>\n",
       {"-ykt100"},
       "Too many stack levels: current number is 100, absolute max is 100.  "
       "A module may be using itself; if not, nest modules and macros less deeply."},
      {"a module name that contains itself",
       "mavodoc",
       "@ @<Me |@<Me...@>|@>=\n",
       {"-ykw1000"},
       "Too many stack levels: current number is 1000, absolute max is 1000.  "
       "A module name may contain itself; if not, nest the code less deeply."},
      {"Ratfor constructs",
       "mavogen",
       "@ @a\n@r\n" + repeat("if (a)\n", 256) + "x = 1;\n",
       {"-ylb255"},
       "Too many nested constructs: current number is 255, absolute max is 255.  "
       "Nest the Ratfor constructs less deeply, as by moving the inner ones into a subroutine."},
      {"Ratfor loops",
       "mavogen",
       "@ @a\n@r\n" + repeat("while (a)\n", 255) + "x = 1;\n",
       {"-ylb255"},
       "Too many nested loops and switches: current number is 255, absolute max is 255.  "
       "Nest the Ratfor constructs less deeply"},
      {"macro parameters",
       "mavogen",
       "@ @m F(" + distinct_names(255, ",") + "z) z\n@a F\n",
       {"-yma255"},
       "Too many arguments to macro \"F\": current number is 255, absolute max is 255.  "
       "Give the macro fewer parameters, and its calls fewer arguments."},
      {"a macro that calls itself without end",
       "mavogen",
       "@ @m* F(x) F(x x)\n@a F(a)\n",
       {"-ymb65536"},
       "Too many macro buffer bytes: current number is 65536, absolute max is 65536.  "
       "A macro may be calling itself without end; if not, use $DO, or a module."},
  };
  for (const Full& c : kFull) {
    const Result result =
        Scratch(Files{{"doc.duv", "@c\n" + c.code}}).run(Words{c.program, "doc"} + c.options);
    EXPECT_THAT(result.console, HasSubstr(c.message)) << c.name;
    EXPECT_EQ(result.status, 1) << c.name;
  }
}

// The default tables hold the largest benchmark documents that they held before the extractor
// noted where each line of code stands: those notes take no room of theirs.
TEST(Tables, TheDefaultsHoldTheLargestBenchDocumentsThatTheyEverHeld) {
  const std::pair<const char*, int> kLargest[] = {{"ratfor", 750}, {"fortran", 868}, {"c", 732}};
  const std::string write_document =
      "import sys; sys.path.insert(0, sys.argv[1]); import documents; "
      "sys.stdout.write(documents.document(sys.argv[2], int(sys.argv[3])))";
  for (const auto& [language, sections] : kLargest) {
    const Scratch folder;
    folder.write("doc.duv", folder.output_of({"python3", "-B", "-c", write_document,
                                              source_path("bench").string(), language,
                                              std::to_string(sections)}));
    const Result result = folder.run({"mavogen", "doc"});
    EXPECT_EQ(result.status, 0) << language << ": " << result;
    EXPECT_THAT(result.console, HasSubstr("No errors were found.")) << language;
  }
}

}  // namespace
}  // namespace mavo::test
