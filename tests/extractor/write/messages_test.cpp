// Messages of the writing pass name the line of the document that the code being written comes
// from, and its file where that is an include or a change file, with line marks or without.

#include "support/harness.hpp"

namespace mavo::test {
namespace {

constexpr std::string_view kAfterSimpleIf =
    "Sorry, can't expand compound assignment operators correctly after simple IF; use an IF...THEN "
    "construction.";

// Fixed form drops the comment lines and reads a line beyond each statement, so the writer is
// never at the line where a statement stands.
const Files kDocument = {
    {"doc.duv", R"(@n
@* Code.
@a
      program p
      integer x
      x = 1
c     a comment line
c     and another
      if (x > 0) x += 1
      print *, x
      end
@i inc.hduv
      subroutine r
      integer z
      z = 1
      if (z > 0) z *= 3
      end
)"},
    {"inc.hduv",
     "c     included\n      subroutine q\n      integer y\n      if (y > 0) y -= 1\n"
     "      end\n"},
    {"doc.ch", "@[\n@x\n      print *, x\n@y\n      print *, x\n\n      if (x > 0) x /= 2\n@z\n"}};

TEST(PassTwoMessages, NameTheDocumentLine) {
  struct Row {
    const char* what;
    Words options;
    Words places;  // Where the messages stand, in their order.
  };
  const Row kRows[] = {
      {"with line marks", {}, {"(l. 9)", "(l. 4 of include file inc.hduv)", "(l. 16)"}},
      {"without", {"-#"}, {"(l. 9)", "(l. 4 of include file inc.hduv)", "(l. 16)"}},
      {"with a change file",
       {"doc.ch"},
       {"(l. 9)", "(l. 7 of change file doc.ch)", "(l. 4 of include file inc.hduv)", "(l. 16)"}},
      {"with a change file and without line marks",
       {"doc.ch", "-#"},
       {"(l. 9)", "(l. 7 of change file doc.ch)", "(l. 4 of include file inc.hduv)", "(l. 16)"}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    const Scratch folder(kDocument);
    const std::string console = folder.run(Words{"mavogen0", "doc"} + row.options).console;
    std::string expected;
    for (const std::string& place : row.places)
      expected += "! (MAVOGEN):  " + std::string(kAfterSimpleIf) + ' ' + place + "\n \n";
    EXPECT_THAT(console, HasSubstr(expected));
  }
}

// A line that holds two statements is one line; the place is that of the token being written.
TEST(PassTwoMessages, NameTheLineOfTheStatementAfterTwoOnALine) {
  for (const Words& options : {Words{}, Words{"-#"}}) {
    const Scratch folder(Files{{"doc.duv",
                                "@n\n@* Code.\n@a\n      program p\n      integer x, j\n"
                                "      x = 1; j = 2\n      if (x > 0) x += 1\n      end\n"}});
    EXPECT_THAT(folder.run(Words{"mavogen0", "doc"} + options).console,
                HasSubstr(std::string(kAfterSimpleIf) + " (l. 7)\n"));
  }
}

// A message while a macro is expanded names the line of its call, however long the expansion.
TEST(PassTwoMessages, NameTheLineOfAMacroCall) {
  for (const Words& options : {Words{}, Words{"-#"}}) {
    const Scratch folder(Files{{"doc.duv", "@c\n@ \n\n@a\n[$IF(1?2:3,a,b)]\n"}});
    const std::string console = folder.run(Words{"mavogen0", "doc"} + options).console;
    EXPECT_EQ(count_of(console, "near input l. 5."), 2) << console;
  }
}

// The operators that "-+" turns off end the run at the first of them, which is named.
TEST(PassTwoMessages, NameTheOperatorThatWasTurnedOff) {
  for (const Words& options : {Words{"-+"}, Words{"-+", "-#"}}) {
    const Scratch folder(kDocument);
    const Result result = folder.run(Words{"mavogen0", "doc"} + options);
    EXPECT_NE(result.status, 0);
    EXPECT_THAT(result.console,
                HasSubstr("! (MAVOGEN):  !! Operators ++, --, +=, -=, *=, and /= are not allowed; "
                          "they were turned off by option \"-+\". (l. 9)\n \n[MAVOGEN:  "));
    EXPECT_THAT(result.console, HasSubstr("That was a fatal error, my friend.]\n"));
  }
}

}  // namespace
}  // namespace mavo::test
