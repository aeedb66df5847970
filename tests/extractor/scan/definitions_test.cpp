// Reading definitions: their names, parameter lists and the operators that act at once.

#include "extractor/scan/scanned.hpp"

namespace mavo::test {
namespace {

// "p0,p1,..."
std::string parameters(int count) {
  // The list starts with p0 outside the loop so that commas only stand between names;
  // parameters(250) ends in p249.
  std::string list = "p0";
  for (int i = 1; i < count; ++i) list += ",p" + std::to_string(i);
  return list;
}

TEST(Definitions, AreStored) {
  // A parenthesis right after the name opens a parameter list, but after a blank it belongs to the
  // text. The operator #! copies the text a macro has at that moment, which lets A be redefined
  // through itself as 1+2. The longest list needs -yma255, and its call has 249 commas, so that x
  // is the 250th argument and p249 picks it.
  const WrittenCase rows[] = {
      {"a blank decides about parameters", "@ @m F(a) [a]\n@m G (a)\n@a F(1) G", "[1](a)\n"},
      {"empty list, empty text", "@ @m F() x\n@#define E\n@a F() E;", "x;\n"},
      {"variable arguments", "@ @m V(a,...) #2,#0,a\n@a V(x,y,z)", "z,2,x\n"},
      {"comments and trailing lines", "@ @m A 1 /* a\nb */\n\n@a A;", "1;\n", {"-v"}},
      {"outer macros", "@ @d X (1)\n@d F(a) a\n@u X\n@a X",
       "#define X  (1)\n#define F(a)a\n"
       "#undef X  \nX\n"},
      {"a language command after them", "@ @d X 1 @c\n@m Y 2\n@c\n@a ($EVAL(Y+1))",
       "#define X  1\n(3)\n"},
      {"present text of a macro", "@ @m A 1\n@m A #!A+2\n@a A", "1+2\n"},
      {"a label made once", "@ @m L #:0\n@m M #:0\n@a L,L,M", "90000,90000,90001\n"},
      {"module in a macro", "@ @m A (#<m@>)\n@a A\n@ @<m@>= x", "(x)\n"},
      {"the longest parameter list",
       "@ @m F(" + parameters(250) + ") p249\n@a F(" + repeat(",", 249) + "x)",
       "x\n",
       {"-yma255"}},
      {"in code", "@ @a A\n@m A 1\nA\n@m A #!A+2\nA", "A\n1\n1+2\n", {"-TD"}},
      {"in code, up to a section", "@ @a @m A 1 @ text @a A", "1\n", {"-TD"}},
      {"options cannot reach the document", "@ @a A", "", {"-mA=\"x"}, "didn't end"},
  };
  expect_documents("-c", rows);
}

// Where a code part y follows the fault, it must still come out, which shows that reading resumes
// after the bad definition. An asterisk takes all six insertion types of "ibfmps", so the p in
// [*p] is a seventh, and a later [P] finds its type taken.
TEST(Definitions, ReportTheirFaults) {
  const WrittenCase rows[] = {
      {"no name", "@ @m 1 x\n@a y", "y\n", {}, "Definition flushed in module 1; must start with"},
      {"nothing at all", "@ @d\n@a y", "y\n", {}, "Definition flushed in module 1"},
      {"open list", "@ @m F(a@a y", "y\n", {}, "Missing right paren in definition of macro \"F\""},
      {"bad parameter", "@ @m F(a,1) a\n@a y", "y\n", {}, "Token 'constant' is invalid"},
      {"ellipsis", "@ @m F(...,a) a\n@a y", "y\n", {}, "Expected ')' after ellipsis"},
      {"too many parameters",
       "@ @m F(" + parameters(21) + ")",
       "",
       {},
       "Too many arguments to macro \"F\""},
      {"present text of a call", "@ @m F(a) a\n@m A #!F", "", {}, "may not have arguments"},
      {"present text of nothing", "@ @m A #!@a y", "y\n", {}, "Identifier must follow #!"},
      {"in code", "@ @a @m A 1", "A 1\n", {}, "use option `-TD' to permit them"},
      {"undefining an outer macro", "@ @d X 1\n@#undef X", "", {}, "@#undef deferred macro \"X\""},
      {"insertion letter", "@ @m[q] A", "", {}, "Auto insertion type must be one of \"ibfmps\""},
      {"insertion taken", "@ @m[*] A\n@m[P] B", "", {}, "previous auto insertion type program"},
      {"too many insertions", "@ @m[*p] A", "", {}, "Can't have more than 6 types"},
      {"open insertions", "@ @m[p A", "", {}, "Found space instead of ']'"},
  };
  expect_documents("-c", rows);
}

TEST(Definitions, WarnOfBadOperators) {
  // Only the console is compared, so the rows need no expected output and have a type of their
  // own.
  const struct {
    std::string definition;
    std::string warning;
  } rows[] = {
      {"@m F(a) #1", "#1 may only be used with variable-argument macros"},
      {"@m F(...) #300", "#300 is not allowed"},
      {"@m A 1\n@m B #A", "Immediate expansion of macro \"A\" not implemented"},
      {"@m A #+", "'#' should be followed by identifier"},
      {"@m A @'xy'", "$A('x') requires just one character"},
  };
  for (const auto& [definition, warning] : rows) {
    // The code part is a plain x that uses none of the macros, so the warnings must come from
    // reading the definitions. The option -A asks for character codes in place of @'...'
    // constants, which the last row is about.
    const Scratch folder(Files{{"doc.duv", "@ " + definition + "\n@a x\n"}});
    EXPECT_THAT(folder.output_of({"mavogen0", "doc", "-c", "-A"}), HasSubstr(warning));
  }
}

}  // namespace
}  // namespace mavo::test
