// The formatter as a program: its input, its tables and its statistics.

#include "formatter/write/document.hpp"

namespace mavo::test::write {
namespace {

TEST(StartUp, TheStandardInputServesBothPasses) {
  const Scratch folder;
  // The text is supplied once, yet it must reach both the code in the TeX file and the index.
  EXPECT_EQ(folder.run({"mavodoc", "stdin", "-c", "-PT"}, "@ @a\nalpha;\n").status, 0);
  EXPECT_THAT(folder.read("stdin.tex"), HasSubstr(R"(\\{alpha})"));
  EXPECT_THAT(folder.read("INDEX.tex"), HasSubstr(R"(\\{alpha}, 1.)"));
}

TEST(StartUp, TwoCommandsCannotShareALetter) {
  // The letter a already begins a code part, so giving it to definitions as well is refused and
  // the run fails.
  const Result run = format("-pdefinition=\"a\"", "@ Text.\n").run;
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.console, HasSubstr(R"(ccode['a'] already filled with "begin_code")"));
}

TEST(StartUp, StatisticsCountOneReferenceForEachNameAndSection) {
  // Section 1 adds one reference for ab, however often it occurs, and one for cd. Section 2 adds
  // another for ab. The one-letter x adds none, which makes 3.
  const Result run = format("-c -s", "@ |ab ab cd x|\n@ |ab|\n").run;
  EXPECT_THAT(run.console, ContainsRegex(R"(cross-references \["r"\] x [0-9]+ byte\(s\):  3 )"));
  EXPECT_THAT(run.console, ContainsRegex(R"(sorting required [0-9]+ level\(s\))"));
}

TEST(StartUp, AFullTableNamesItsOption) {
  // A limit of 100 leaves room for 99 sections, and the hundredth overflows. The same ab in 501
  // sections overflows the other table, with one reference a section.
  EXPECT_EQ(format("-ym100", repeat("@ a\n", 99)).run.status, 0);
  EXPECT_THAT(format("-ym100", repeat("@ a\n", 100)).run.console,
              HasSubstr("Too many section numbers: current number is 100"));
  EXPECT_THAT(format("-yr500", repeat("@ |ab|\n", 501)).run.console,
              HasSubstr("Too many cross-references: current number is 500"));
}

}  // namespace
}  // namespace mavo::test::write
