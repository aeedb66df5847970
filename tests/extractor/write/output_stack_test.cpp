// Modules, languages and deferred macros as pass two meets them.

#include "extractor/write/written.hpp"

namespace mavo::test {
namespace {

// The unnamed module calls a chain of `depth` others.
std::string nested_modules(int depth) {
  // For a depth of 1 the loop is skipped and m1 holds the "x" itself. Otherwise each module from
  // m1 on uses the next, and the last one holds the "x".
  std::string document = "@ @a @<m1.@>\n";
  for (int i = 1; i < depth; ++i)
    document += "@ @<m" + std::to_string(i) + ".@>=@<m" + std::to_string(i + 1) + ".@>\n";
  return document + "@ @<m" + std::to_string(depth) + ".@>=x\n";
}

// The unnamed module takes a level too: 49 named ones fill 50 levels, and 99 fill the 100 that
// "-ykt100" asks for. A module that calls itself is stopped by the same limit. In the macro row,
// the "+ x" behind the module has to survive the expansion of C, which happens while A is still
// being written.
TEST(OutputStack, Modules) {
  const WrittenCase rows[] = {
      {"as deep as it goes", nested_modules(49), "x\n"},
      {"one deeper", nested_modules(50), "", {}, "Too many stack levels"},
      {"enlarged", nested_modules(99), "x\n", {"-ykt100"}},
      {"calling itself", "@ @a @<A@>\n@ @<A@>=@<A@>\n", "", {}, "Too many stack levels"},
      {"missing", "@ @a @<Lost@>\n", "{missing_mod(\"Lost\");}\n", {}, "! Not present: <Lost>"},
      {"a macro's rest outlasts the macros in its module",
       "@ @m A(x) x + #<B@> + x\n@m C 1234567890\n@a A(y);\n@ @<B@>=C@ \n", "y+1234567890+y;\n"},
      {"a module in an outer definition", "@ @d A #<B@>\n@a x\n", "", {}, "strange char"},
  };
  expect_written({"-c"}, "doc.c", rows);
}

TEST(OutputStack, CommentsSwallowNoCode) {
  const WrittenCase rows[] = {
      {"in an outer definition", "@ @d A 1 // a */\n + 2 // b\n@a A\n",
       "#define A  1 /* a * /*/ \\\n+2 // b\nA\n"},
  };
  expect_written({"-c++", "-v"}, "doc.C", rows);

  // The wrong number of arguments puts a warning inside the meta-comment. Were that warning to end
  // the comment early, the words after it would reach gcc as code.
  const Scratch folder(Files{{"doc.duv", "@c\n@ @m A(x) x\n@a @( A(1,2) warns @)\nint a;\n"}});
  folder.output_of({"mavogen0", "doc"});
  folder.output_of({"gcc", "-fsyntax-only", "doc.c"});
}

TEST(OutputStack, NoProgramIsOnlyAWarning) {
  const Scratch folder(Files{{"doc.duv", "@ Only words.\n"}});
  EXPECT_THAT(folder.output_of({"mavogen0", "doc"}), HasSubstr("! No program text was specified."));
  EXPECT_EQ(folder.list(), Words{"doc.duv"});
}

// A language chosen inside a module ends with it, so "int b;" returns to doc.c after the makefile
// rule. The definition stands before "@n9" and goes to doc.f, while the code after it goes to
// doc.f90. The last section is in C again.
TEST(OutputStack, EachLanguageGoesToItsFile) {
  const Scratch folder(Files{{"doc.duv",
                              "@c\n@ @a int a; @<Rule@> int b;\n"
                              "@ @<Rule@>= @Lv\nall:  x\n"
                              "@ @n\n@d (N,1)\n@a @n9\n      p => q\n"
                              "@ @a int c;\n"}});
  folder.output_of({"mavogen0", "doc", "-Tv", "-#"});
  EXPECT_EQ(without_blank_lines(folder.read("doc.c")), "int a;\nint b;\nint c;\n");
  EXPECT_EQ(without_blank_lines(folder.read("doc.mk")), "all:  x\n");
  EXPECT_EQ(without_blank_lines(folder.read("doc.f")), "      define(N,1)\n");
  EXPECT_EQ(without_blank_lines(folder.read("doc.f90")), "      p=>q\n");
}

// The command "@q0" silences the rest of the first section, so nothing stands between "a" and the
// opening mark of section 2.
TEST(OutputStack, LineInformationReturnsWithTheNextSection) {
  const Scratch folder(Files{{"doc.duv", "@c\n@ @a a@q0\n@ @a b\n"}});
  folder.output_of({"mavogen0", "doc", "-Tv"});
  EXPECT_THAT(folder.read("doc.c"), HasSubstr("\na\n/* 2: */\n"));
}

// With "-TD" a definition in the code part counts from the point where it is written out: the N
// before the module stays a name, the one after it becomes 1. "#!N" takes the value N has at that
// moment, so using the module twice gives 0+1 and then 0+1+1 instead of a macro that refers to
// itself.
TEST(DeferredMacros, TakeEffectWhereTheOutputPassesThem) {
  const WrittenCase rows[] = {
      {"in the order of the output", "@ @a N; @<Set@> N;\n@ @<Set@>=\n@m N 1\n", "N;\n1;\n"},
      {"with parameters", "@ @a\n@m F(a,b) b-a\nF(1,2);\n", "2-1;\n"},
      {"growing", "@ @m N 0\n@a @<Grow@> @<Grow@> N;\n@ @<Grow@>=\n@m N #!N+1\n", "0+1+1;\n"},
  };
  expect_written({"-c", "-TD"}, "doc.c", rows);

  const Scratch folder(Files{{"doc.duv", "@c\n@ @m F(x) x\n@a\n@m A #!B #!F #!+\nA\n"}});
  const std::string console = folder.output_of({"mavogen0", "doc", "-TD"});
  for (const char* message : {"Expecting macro identifier", "can't have arguments", "followed by"})
    EXPECT_THAT(console, HasSubstr(message));
}

// Underscores are dropped before the cut to six characters: long_name_2 and long_name_1 both
// become "longna", which a third variable is already called. Macros are recognised by their full
// names, and the names they yield are shortened too, as a_b to ab.
TEST(Truncation, ShortensAndReportsClashes) {
  const Scratch folder(Files{{"doc.duv",
                              "@ @m A_LONG_MACRO a_b\n@a\n"
                              "      subroutine long_name_2(longna, long_name_1, short)\n"
                              "      unique_name = A_LONG_MACRO + k_min\n"}});
  const std::string console = folder.output_of({"mavogen0", "doc", "-Tv", "-#", "-tn6", "-B"});
  EXPECT_EQ(without_blank_lines(folder.read("doc.f")),
            "      subroutine longna(longna,longna,short)\n      unique=ab+kmin\n");
  EXPECT_THAT(console, HasSubstr("truncation(s) performed.\n\n!! Non-unique FORTRAN variables "
                                 "(filtered with {_}, truncated to length 6):\n"));
  EXPECT_THAT(console, HasSubstr("\n longna <= long_name_1 long_name_2 longna\n"));
  EXPECT_EQ(count_of(console, "<="), 1);  // None with the words of the predefined macros.
}

}  // namespace
}  // namespace mavo::test
