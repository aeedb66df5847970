// The readers of fixed-form Fortran and of Ratfor without semicolons.

#include "support/delivered.hpp"

namespace mavo::test {
namespace {

// A row of the tables below. The name is added to failure messages, and the expected lines leave
// out the "@a" that check puts before them.
struct Case {
  const char* name;
  std::string code;
  Words lines;
};

Result read_code(const Words& options, const std::string& code) {
  return Scratch(Files{{"doc.duv", "@a\n" + code}}).run(Words{"mavolines", "doc"} + options);
}

void check(const Words& options, const Case& c) {
  const Result result = read_code(options, c.code);
  EXPECT_EQ(delivered(result), Words{"@a"} + c.lines) << c.name;
  EXPECT_EQ(result.status, 0) << c.name << '\n' << result;
}

// The blanks expected where one source line is joined to the next.
const std::string kGap(5, ' ');
// The blanks expected in place of the first six columns of a continuation line, its mark included:
// "     &+ 2" arrives as six blanks and "+ 2".
const std::string kMargin(6, ' ');

// A character constant that runs on holds the blanks up to column 72.
std::string to_column_72(std::string text) {
  // "      x = 'ab" has 13 characters and so gains 59 blanks. A text longer than 72 would be cut.
  text.resize(72, ' ');
  return text;
}

// clang-format off
const Case kFixedForm[] = {
    {"continuation", "      x = 1\n     &+ 2\n\ty = 3\n",
     {"      x = 1" + kGap + kMargin + "+ 2; ", "      y = 3; "}},
    {"no continuation", "      x = 1\n10   &y\n     0z\n", {"      x = 1; ", "10   &y; ", "     0z; "}},
    {"typed semicolon", "      x = ';'; y\n", {"      x = '<;>'<;> y; "}},
    {"empty lines", "      x\n\nC\n      y\n", {"      x; ", "", "", "      y; "}},
    {"comment after an empty line", "      x\n\nC one\n", {"      x; ", "", "<//> one  "}},
    {"comment lines at the end", "      x\nC one\n* two\n",
     {"      x" + kGap + ";<//>one" + kGap + "  two  "}},
    {"comment lines before a continuation", "      x\nC one\nC a*/b\n     &y\n",
     {"      x" + kGap + "</*> one" + kGap + "  a* /b*/   " + kMargin + "y; "}},
    {"'!' before a continuation", "      x ! c\n     &y\n", {"      x </*> c*/   " + kMargin + "y; "}},
    {"a comment keeps its first letter", "      x !why\n", {"      x ;<//>why  "}},
    {"escaped '!'", "      x = 'a\\!'\n", {"      x = 'a!'; "}},
    {"long comment", "      x /* a\n@ b */\n", {"      x ;</*> a" + kGap + "@ b */  "}},
    {"kept comment", "      x @/* a */\n", {"      x ;@</*> a */  "}},
    {"line break", "      x @/ /* a */\n", {"      x ;@/ </*> a */  "}},
    {"no comment in a constant", "      x = \"it's /* so\"\n", {"      x = \"it's /* so\"; "}},
    {"constant that runs on", "      x = 'ab \n     & cd'\n",
     {to_column_72("      x = 'ab") + " cd'; "}},
    {"comment inside a constant", "      x = 'ab\nC why\n     &cd'\n",
     {to_column_72("      x = 'ab") + "cd'" + kGap + ";<//>why  "}},
    {"doubled quote at column 72", "      x = '" + std::string(60, 'a') + "'\n     &'b'\n",
     {"      x = '" + std::string(60, 'a') + "''b'; "}},
    {"many comments", "      x" + repeat("/**/y", 60) + "\n", {"      x" + repeat("/**/y", 60) + "; "}},
    {"a new section ends it", "      x\n@ Text\n     &y\n", {"      x; ", "@ Text", "     &y"}},
    {"verbatim text is a statement, a command is none", "      x\n@=      y@>  \n@#if 1\n",
     {"      x; ", "@=      y@>;", "@#if 1"}},
};

// A semicolon is expected at the end of a statement, but not after a trailing operator, a brace,
// or a blank and an underscore, which join the next line to the statement. The semicolon goes
// before a comment, since behind it the comment would swallow it.
const Case kRatfor[] = {
    {"statements", "x = a +\n  b\nif (y) {\n\n}\n", {"x = a +", "  b;", "if (y) {", "", "}"}},
    {"steps", "i++\nj-- # c\n", {"i++;", "j-- ;</*>c*/"}},
    {"underscore", "x = a _\nb_\n", {"x = a  ", "b_;"}},
    {"'#' comments", "x # one\ny #two\nz #\n# three\n",
     {"x ;</*>one*/", "y ;</*>two*/", "z ;</*>*/", "</*> three*/"}},
    {"a file name", "@o f.f\n", {"@o f.f"}},
    {"index entries", "b @^x@>\nc + @.x@>\n", {"b @^x@>;", "c + @.x@>"}},
    {"no comments", "a ## b\n@#if x # y\n", {"a ## b;", "@#if x # y"}},
    {"C comments", "x // a\ny /* a */ /* b */\n", {"x ;<//> a", "y ;</*> a */ /* b */"}},
    {"'!' comments", "x !! a\ny = '!!' !! b\n", {"x ;<//>! a", "y = '!!' ;<//>! b"}},
    {"comment over two lines", "x /* a\n*/ y\n", {"x ;</*> a", "*/ y;"}},
    {"a new section ends it", "x\n@ Text\ny\n", {"x;", "@ Text", "y"}},
};
// clang-format on

TEST(FixedForm, Statements) {
  for (const Case& c : kFixedForm) check({"-n!"}, c);
}

TEST(FixedForm, DoubledBangDoesNotSwallowTheEndOfTheStatement) {
  check({}, {"comment", "      x !!why\n      y\n", {"      x ;<//>why  ", "      y; "}});
  // 4H announces a constant of four characters, here "HI!!", so neither pair of bangs may start a
  // comment.
  check({}, {"constants", "      x = ' !!', 4HHI!!\n", {"      x = ' !!', 4HHI!!; "}});
}

TEST(FixedForm, EveryLineIsCountedOnce) {
  const Result result = read_code({}, "C\n      x\n     &y\n\nC c\n      z\n");
  EXPECT_THAT(delivered(result, true),
              testing::ElementsAre("1|@a|", "2||", StartsWith("4|      x"), "5||",
                                   StartsWith("6|<//> c"), "7|      z; |"));
}

TEST(FixedForm, ABlockOfCommentsMayOutgrowTheLineBuffer) {
  // 400 lines of 11 characters make 4400, more than the 2000 that the line buffer can hold at its
  // largest. They pass only if they need not be kept together with an unfinished statement.
  const std::string start = "      x\n" + repeat("C a comment\n", 400);
  const Result result = read_code({}, start + "      y\n     &z\n");
  EXPECT_EQ(result.status, 0) << result;
  EXPECT_EQ(count_of(result.console, "a comment"), 400);
  EXPECT_THAT(delivered(result).back(), ContainsRegex("^ +y +z; $"));
  // Unless the statement goes on after it.
  EXPECT_THAT(read_code({}, start + "     &z\n").console, HasSubstr("Input line too long; "));
}

TEST(FixedForm, Errors) {
  EXPECT_THAT(read_code({}, "      x /* a\n").console,
              HasSubstr("Fortran comment didn't end; missing */? (l. 2)"));
  // By the spacing in kFixedForm a continuation adds 5 + 6 + 1 = 12 characters, so 200 of them
  // make 2400 and overflow the buffer.
  EXPECT_THAT(read_code({}, "      x\n" + repeat("     &y\n", 200)).console,
              HasSubstr("Input line too long; "));
}

TEST(RatforLines, AutomaticSemicolons) {
  for (const Case& c : kRatfor) check({"-r", "-r;", "-r/"}, c);
}

// With "-r" alone, neither the semicolon nor the change of "#" comments takes place.
TEST(RatforLines, FreeFormIsLeftAlone) { check({"-r"}, {"free form", "x # y\n", {"x # y"}}); }

}  // namespace
}  // namespace mavo::test
