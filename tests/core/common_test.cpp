// Start-up and the end of a run, as every program has them.

#include "support/harness.hpp"

namespace mavo::test {
namespace {

// The banner must be the very first output and the verdict the very last, even for an empty
// source.
TEST(Run, BannerAndVerdictFrameIt) {
  const std::string console = Scratch(Files{{"doc.duv", ""}}).output_of({"mavolines", "doc"});
  EXPECT_THAT(console, ContainsRegex("^This is MAVODOC \\[MSDOS/GNU version [0-9.]+ "
                                     "\\([A-Z][a-z]+ [0-9]+, [0-9]{4}\\)\\]\\. \n"));
  EXPECT_THAT(console, EndsWith("\n[MAVODOC:  No errors were found.]\n"));
}

// A warning leaves the status at 0; errors and fatal errors make it 1. The two runs on "bad"
// differ only in the option, which decides whether '\a' or '!' precedes the verdict.
TEST(Run, TheWorstEventDecidesVerdictAndStatus) {
  const struct {
    const char* arguments;
    int status;
    const char* verdict;
  } cases[] = {
      {"good -G", 0, "\aDid you see the warning message(s) above?]\n"},
      {"bad -G", 1, "\aPardon me, but I think I spotted something wrong.]\n"},
      {"bad -B", 1, "!Pardon me, but I think I spotted something wrong.]\n"},
      {"missing", 1, "\a\aThat was a fatal error, my friend.]\n"},
      {"", 1, "\a\aThat was a fatal error, my friend.]\n"},
  };
  // There is no "missing.duv", so naming it is fatal, as is naming no file at all. The "@i" in
  // "bad.duv" lacks the name of a file.
  const Scratch folder({{"good.duv", ""}, {"bad.duv", "@i\n"}});
  for (const auto& c : cases) {
    const Result result = folder.run(Words{"mavolines"} + split_words(c.arguments));
    EXPECT_EQ(result.status, c.status) << c.arguments;
    EXPECT_THAT(result.console, EndsWith(std::string("[MAVODOC:  ") + c.verdict));
  }
}

// The file name holds conversions that must come out unchanged. The tab is shown as a blank, and
// so is each of the two UTF-8 bytes of "é". The first part is thus ten columns wide: seven for "@i
// %s%n" and three blanks. The rest, " more", is moved in by ten, which makes eleven blanks before
// the word.
TEST(Run, AMessageSplitsItsLineAndNeverTreatsItAsAFormat) {
  const Result result =
      Scratch(Files{{"doc.duv", "\n@i\t%s%n é more\n"}}).run({"mavolines", "doc"});
  EXPECT_THAT(result.console, HasSubstr("\n! (COMMON):  Can't open include input file \"%s%n\". "
                                        "(l. 2)\n@i %s%n   \n           more "));
}

// Every write to /dev/full fails for want of space. The shell is needed for the redirection and
// passes on the status of its last command.
TEST(Run, AConsoleThatCannotBeWrittenIsAFailure) {
  EXPECT_EQ(Scratch().run({"sh", "-c", "mavolines -y >/dev/full"}).status, 1);
}

// The second entry lacks its last group, and the third has a number beyond the limit. The fourth
// is cut off as well, but with "-PT" it does no harm.
TEST(AuxFile, IsReadInLaTeXModeAndChecked) {
  const struct {
    const char* aux;
    const char* option;
    const char* console;
    int status;
  } cases[] = {
      {"\\relax\n\\Newlabel{1}{{1.2}{3}}{1}\n", "-PL", "Reading doc.aux...\n", 0},
      {"\\relax\n\\Newlabel{1}{{1.2}{3}}\n", "-PL", "Newlabel format in doc.aux file, line 2.", 1},
      {"\\Newlabel{2000}{{1}{1}}{1}\n", "-PL", "Too many sections: current number is 2000", 1},
      {"\\Newlabel{", "-PT", "No errors were found.", 0},
  };
  for (const auto& c : cases) {
    const Result result =
        Scratch({{"doc.duv", ""}, {"doc.aux", c.aux}}).run({"mavolines", "doc", c.option});
    EXPECT_THAT(result.console, HasSubstr(c.console));
    EXPECT_EQ(result.status, c.status) << result;
  }
}

// None of the three module names is closed, so each gives a message. Modules 1 and 2 share section
// 1.2 and page 7, and a letter marks the second: "7a". Module 3 is alone on page 8 and has no
// letter. Module 4 has no entry, so only its number appears.
TEST(AuxFile, GivesMessagesTheTypesetPlaceOfASection) {
  const Scratch folder(Files{
      {"doc.duv", "@c\n@ One\n@ @a @<two\n@ @a @<three\n@ @a @<four\n@ Five\n"},
      {"doc.aux",
       "\\Newlabel{1}{{1.2}{7}}{1}\n\\Newlabel{2}{{1.2}{7}}{1}\n\\Newlabel{3}{{2}{8}}{3}\n"}});
  const std::string console = folder.run({"mavogen0", "doc"}).console;
  for (const char* place : {"2 (sect. 1.2, p. 7a)", "3 (sect. 2, p. 8)", "4"})
    EXPECT_THAT(console, HasSubstr(std::string("beginning in module ") + place + " didn't end"));
}

// The refusal is an error, but the run goes on in C, so "doc.c" is still written. The loop macro
// is refused even in a C source, because it needs the translator too.
TEST(WithoutTheTranslator, RatforIsTypesetButNotExtracted) {
  const Scratch folder(
      Files{{"doc.duv", "@r\n@ @a\nx = 1;\n"}, {"do.duv", "@c\n@ @a\n$DO(k,1,2){}\n"}});
  folder.output_of({"mavodoc", "doc"});

  const Result result = folder.run({"mavogen0", "doc"});
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.console, HasSubstr("! (RATFOR):  Ratfor is not loaded.  "
                                        "Invalid @r command; language set to C."));
  EXPECT_THAT(folder.read("doc.c"), ContainsRegex("x= ?1;"));
  EXPECT_THAT(folder.run({"mavogen0", "do"}).console, HasSubstr("the _DO macro cannot be used"));
}

}  // namespace
}  // namespace mavo::test
