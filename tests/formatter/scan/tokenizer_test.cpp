// How the formatter cuts code into tokens, seen in the TeX that it writes for them.

#include "formatter/write/document.hpp"

namespace mavo::test::write {
namespace {

// Makes a section whose only content is an unnamed code part. Joining two results gives two
// sections, numbered in order.
std::string code(std::string_view text) { return "@ @a\n" + std::string(text) + "\n"; }

// The prefix that tells the radix is replaced by a mark and hexadecimal digits become capitals, so
// `0X1f` is set as `1F`. A leading zero makes a number octal only if nothing speaks against it:
// the 9 in `019`, the point in `01.5` and the exponent in `01e2` each do. Suffixes become a digit,
// and neither case nor order counts: `10lu` and `10UL` both give 3.
TEST(Scanner, Numbers) {
  // A point is left to the operator in `1.eq.2.` but kept behind the 2. A Hollerith constant takes
  // as many characters as it announces, so in `5Hhe)lo)` the first parenthesis is text and the
  // second closes the call. A count that is too large, even one with more digits than an integer
  // holds, stops where the line or the statement ends. In a FORMAT, `3e12.4` is the repeat count 3
  // followed by a descriptor, not a number with an exponent.
  const Case cases[] = {
      {"radixes", "-c", code("f(0X1f)(0b101)(017)(\\33);"),
       R"((\QO{\`1f})(\QO{\&101})(\QO{\~17})(\QO{\~33}))"},
      {"a zero that makes nothing octal", "-c", code("f(0)(019)(01.5)(01e2);"),
       R"((\QO{0})(\QO{019})(\QO{01.5})(\QO{01\^E2}))"},
      {"exponents and suffixes", "-c", code("f(1.5e-3)(.5f)(10u)(10lu)(10UL);"),
       R"((\QO{1.5\^E-3})(\QO{.5\#0})(\QO{10\#2})(\QO{10\#3})(\QO{10\#3}))"},
      {"Fortran exponent", "-n", code("      x=1.0d0"), R"(\QO{1.0\^D0})"},
      {"a point that begins an operator", "-n", code("      x=1.eq.2."), R"(\QO{1}\QS\QO{2.})"},
      {"Hollerith", "-n", code("      x=f(5Hhe)lo)"), R"((\QO{5\%he)lo}))"},
      {"Hollerith beyond the line", "-r", code("x=99999999999999999999999hab"), R"(\%ab})"},
      {"Hollerith that its statement cuts short", "-n",
       code("      print *, 5H12\n      print *, 2"), "\\QO{5\\%12}$\\6\n\\&{print}"},
      {"kind", "-n9", code("      x=1.0_dp"), R"(\QO{1.0\_dp})"},
      {"no exponent in a FORMAT", "-n", code("      format(3e12.4)"), R"(\QO{3}\\{e12.4})"},
      {"Ratfor label", "-r", code("10: x=1;"), R"(\QO{10}\Colon)"},
      {"construct name", "-n9 -n&", code("outer: do\nend do outer"), R"(\Qlbl{\\{outer})"},
  };
  expect_tex(cases);
}

TEST(Scanner, Strings) {
  // A string gets a mark `\0` after 25 plain characters, and `\1` behind a comma, where the count
  // starts anew. With 24 letters in front, the mark would fall into `@@` or into the bytes of `€`,
  // and so it moves behind them.
  const std::string run(25, 'a');
  // In free form, a continued string resumes behind the `&` that opens the next line. If there is
  // none, the blanks count, so `'a&`, `  &b&`, ` c'` give `ab c`. Where comments may begin
  // anywhere, `!` or `#` cuts a string short: the rest of the line becomes a comment, the string
  // is reported, and the next line is read as usual. An overlong string, here 800 characters
  // against a limit of 600, keeps its beginning.
  const Case cases[] = {
      {"C escape", "-c", code(R"(s="a\"b\\";)"), R"(\.{"a\\"b\\\\"};)"},
      {"C continuation", "-c", code("s=\"a\\\nb\";"), R"(\.{"ab"};)"},
      {"Ratfor escape", "-r", code(R"(s="a\"b";)"), R"(\.{"a\\"b"};)"},
      {"doubled quote", "-n", code("      s='it''s'"), R"(\.{'it''s'})"},
      {"ampersand in free form", "-n9 -n&", code("s='a&'//'b&\nc'"), R"(\.{'a\&'}\SlSl\.{'bc'})"},
      {"a string resumed in free form", "-n9 -n&", code("s='a&\n  &b&\n c'"), R"(\.{'ab\ c'})"},
      {"radix after", "-n", code("      i='1F'x+'17'O"), R"(\QO{\`1F}+\QO{\~17})"},
      {"radix before", "-n9", code("      data i/B'101'/"), R"(\QO{\&101})"},
      {"ASCII constant", "-c", code("c=@'a';"), R"(\.{@'a'})"},
      {"argument of a built-in", "-c", code("$IF(a(b)) x;"), R"tex(\.{(a(b))})tex"},
      {"break marks", "-c", code("s=\"" + run + run + "b," + run + "\";"),
       run + "\\0" + run + "\\0b\\1" + run + "\\0\""},
      {"no mark inside @@", "-c", code("s=\"" + run.substr(1) + "@@bc\";"), "a@b\\0c"},
      {"no mark inside a character", "-c", code("s=\"" + run.substr(1) + "€b\";"), "a€\\0b"},
      {"unended", "-c", code("s='a\n;"), R"(\.{'a})",
       R"(String beginning in module 1 with '\'' didn't end)"},
      {"cut by a comment that fixed form begins", "-n -n!",
       code("      PRINT *, 'Hi! there'\n      PRINT *, 'Hi\\! there'"),
       "\\.{'Hi}{}$\\5\n\\Qc{there'}\\6\n", R"(String beginning in module 1 with '\'' didn't end)"},
      {"cut by a comment in Ratfor", "-r -r;", code("z = \"s#t\"\nw = 1"),
       "\\.{\"s};{}$\\5\n\\QC{t\"}\\6\n${}\\|w=\\QO{1};",
       R"(String beginning in module 1 with '"' didn't end)"},
      {"unended bracket", "-c", code("#include <a"), "<a", "Input ended in middle of string"},
      {"resumed without its mark", "-c -\\", code("s=\"a\\\n  \\b\\\n c\";"), R"("abc")",
       "at beginning of continued string"},
      {"too long", "-c -yln600", code("s=\"" + repeat("a,", 400) + "\";"), R"("a\1a\1)",
       "! String too long: \"a,a,"},
  };
  expect_tex(cases);
}

// The same characters mean different things in different languages. `!!` negates twice in C but
// begins a comment in free-form Fortran, and `<>` is an empty template list in C++ but an operator
// in Fortran.
TEST(Scanner, AgreesWithTheExtractorOnWhatIsCode) {
  const Case cases[] = {
      {"double negation", "-c", code("a=!!b;"), R"(\|a=\QR\QR\|b;)"},
      {"Fortran's comment", "-n9 -n&", code("a=b !!c"), R"(\Qc{c})"},
      {"Fortran's not-equal", "-n", code("      a=b<>c"), R"(\|b\QI\|c)"},
      {"empty template list", "-c++", code("template<>int a;"), R"(\QLA)"},
      {"bracket and comment", "-c", code("f(/*a*/b);"), "\\|f(\\5\n\\QC{a}"},
      {"bracket and short comment", "-c++", code("f(//a\nb);"), "\\|f(\\5\n\\Qc{a}"},
      {"the same in Fortran", "-n9 -n&", code("x=f(/*a*/b)"), "(\\5\n\\QC{a}"},
      {"kept comment", "-c", code("a;@/*b*/"), R"(\QC{b})"},
      {"form feed", "-c", code("a=\fb;"), R"(\|a=\|b;)"},
      {"letters beyond ASCII", "-c", code("été=1;"), R"(\\{été}=\QO{1};)"},
      {"directive", "-c", code(" #  define A \\\n1\nb;"), "\\&{\\#define} \\|A ${}\\QO{1}{}$\\6\n"},
      {"directive after a meta comment", "-c", code("@(\na\n@)\n#undef A"), R"(\&{\#undef})"},
      {"C after a Fortran module", "-c", "@ @n @<M@>=\n" + code("@<M@> a^b; //c"),
       "\\|a\\^\\|b;{}$\\5\n\\Qc{c}"},
      {"free form chosen in a section", "-c", "@ @n9[-n&] @<M@>=\ncall a\n", R"(\&{call} \|a)"},
  };
  expect_tex(cases);
}

// Instead of spelling out TeX, each case is formatted twice, once with the line ends alone and
// once with the semicolons written out. Both must give the same output.
TEST(Scanner, FreeFormLinesEndTheirStatements) {
  const struct {
    // A line that ends in `&` gets no semicolon, even if comments come before the line that
    // continues it. After FORMAT and DATA, the slashes of the next line must again be ordinary
    // operators, so the special reading has to end with the statement.
    std::string_view name, lines, with_semicolons;
  } cases[] = {
      {"statements", "a=1\nif(a) then\nb=2\nend if", "a=1;\nif(a) then;\nb=2;\nend if;"},
      {"comments", "a=1 ! c\n! d\nb=2 /*e*/", "a=1; ! c\n! d\nb=2; /*e*/"},
      {"forced break", "a=1 @/\nb=2", "a=1; @/\nb=2;"},
      {"invisible comment", "a=1 @% c\nb=2", "a=1;\nb=2;"},
      {"continued", "a=1+&\n2+ &\n  & 3", "a=1+2+3;"},
      {"continued over comments", "a=b & ! c\n! d\n +1", "a=b & ! c\n! d\n +1;"},
      {"FORMAT", "10 format(a/)\nb=c//d", "10 format(a/);\nb=c//d;"},
      {"DATA", "data a/1/\nb=c/d", "data a/1/;\nb=c/d;"},
      {"modules", "@<M@>\nb=1\n@ @<M@>=\nc=1", "@<M@>;\nb=1;\n@ @<M@>=\nc=1;"},
      {"conditional", "@#if A ! c\nb=1\n@#endif", "@#if A ! c\nb=1;\n@#endif"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Formatted result = format("-n9 -n& -n! -1", code(c.lines));
    // Two equal outputs could both be wrong in the same way. With -1 in force, this makes sure
    // that the code was also reduced completely.
    EXPECT_THAT(result.run.console, HasSubstr("No errors were found."));
    EXPECT_EQ(result.tex, format("-n9 -n& -n! -1", code(c.with_semicolons)).tex);
  }
  // Option -np shows every semicolon, so none may have been added here.
  const std::string tex =
      format("-n9 -n& -np", "@ |a\nb|\n@m C 1\n@<M@>=\na=1;\nb=2@;\nc=3; @/\n").tex;
  // The two are those written after `a=1` and `c=3`. The one from `@;` is invisible, and the line
  // breaks in the commentary, after the macro and after `@/` must add none.
  EXPECT_EQ(count_of(tex.substr(tex.find("\\QM1")), ";"), 2) << tex;
}

// A faulty command is reported where that is called for, and the scan goes on, so these cases also
// check that the text behind the fault survives.
TEST(Scanner, Commands) {
  // `@#` before a word that is no preprocessor command acts alone, and the word stays code. In
  // section names a run of blanks and newlines counts as one blank, which lets `a b...` find `a
  // b\nc`; a name without a definition is set with number 0. An unended control text stops at the
  // end of its line, and an unended section name at the next section. An unknown command
  // disappears with its whole character, so that `@é` leaves no stray byte.
  const Case cases[] = {
      {"invisible comment", "-c", code("a=@% b\nc;"), R"(\|a=\|c;)"},
      {"and the empty lines after it", "-c", code("a=@%%\n\n\nc;"), R"(\|a=\|c;)"},
      {"no such word", "-c", code("a;@#pragma"), "\\7\n\\\\{pragma}"},
      {"abbreviation", "-c", "@ @<a  b\nc @>=\nx;\n" + code("@<a b...@>"), R"(\QX1:a b c\X)"},
      {"letters from the style", "-c -pmodule_name=\"z\"", code("@zM@>"), R"(\QX0:M\X)"},
      {"unknown", "-c", code("a@kb;"), R"(\|a\|b;)", "Invalid `@k' ignored"},
      {"unknown beyond ASCII", "-c", code("a@éb;"), R"(\|a\|b;)", "Invalid `@é' ignored"},
      {"unknown language", "-c", code("a@Lq b;"), R"(\|b)", "Invalid language command `@Lq'"},
      {"late @N", "-c", code("a@Nb;"), R"(\|a\|b;)", "@N ignored"},
      {"unended text", "-c", code("@ta\nb;"), R"(\hbox{a}\|b;)", "Control text didn't end"},
      {"command in a text", "-c", code("@ta@,b;"), R"(\hbox{a}\|b;)", "codes are forbidden"},
      {"unended verbatim", "-c", code("@=a\nb;"), R"(\={a}\|b;)", "Verbatim string didn't end"},
      {"unended name", "-c", code("@<a @ b"), "\\QM2. b", "Section name didn't end"},
      {"unusable name", "-c", code("@<a...@>"), R"(!!! {\it Incompatible} !!!)", "does not match"},
      {"lone @ in TeX code", "-Lx", code("\\@x"), "\\QM1", "You should say `\\@@'"},
  };
  expect_tex(cases);
}

}  // namespace
}  // namespace mavo::test::write
