// The '#' and "##" operators of replacement texts.

#include "extractor/macros/expansion.hpp"

namespace mavo::test {
namespace {

// N is a macro so that the tests can tell whether an argument was expanded before it was quoted:
// S(N) must give "N", not "1".
const std::string kString = "@m S(x) #x\n@m N 1\n";
// The p and q around the operator show that pasting takes in no neighbours, even when an operand
// is empty.
const std::string kJoin = "@m JOIN(a,b) p a##b q\n@m N 1\n";

TEST(Replacement, StringizesInC) {
  // Blanks survive only where two words would run together. The length of f("x") is 6, so the
  // escapes that $STRING adds are not counted. The expected text with the delimiter x holds a
  // parenthesis followed by a quote, which would end a plain raw string early.
  const MacroCase rows[] = {
      {"blanks only between words", kString, "S(long N + 2 <= a->b)", R"("long N+2<=a->b")"},
      {"quotes and backslashes", kString, R"(S(f("s") \ x))", R"("f(\"s\")\\x")"},
      {"scope", kString, "S(std::size_t)", R"("std::size_t")"},
      {"nothing", kString, "S()", R"("")"},
      {"single quotes", "@m S(x) #'x", "S(a)", "'a'"},
      {"a string stays one", "@m S(x) #*x", R"(S("é"),S(b))", R"("é","b")"},
      {"a string inside gets escapes", "", R"($STRING(f("x\\",'"')))", R"x("f(\"x\\\",'\"')")x"},
      {"which only the compiler sees", "",
       R"($LEN(f("x")),$UNQUOTE($STRING(f("x")))$COMMENT(f("x")))", R"(6,f("x")/* f("x") */)"},
      {"module", kString, "S(@<m@>)\n@ @<m@>=x", R"("#<m@>")"},
  };
  expect_expansions("@c++", rows);
}

// Fortran escapes a quote by doubling it, so 'a' becomes '''a''', while a double quote inside
// single ones stays as it is.
TEST(Replacement, StringizesInFortran) {
  const MacroCase rows[] = {
      {"quotes doubled", kString, "      x = S('a')", "x='''a'''"},
      {"strings inside", kString, R"(      x = $STRING(f('a'))//S("it's"))",
       R"(x='f(''a'')'//'"it''s"')"},
      {"operators", kString, "      x = S(a .and. b ** 2)", "x='a.AND.b**2'"},
      {"semicolon", kString, "      x = S(a;[b])", "x='a;[b]'"},
      {"double quotes", "@m S(x) #\"x", "      x = S(a)", "x=\"a\""},
  };
  expect_expansions("@n", rows);
}

// Operands are joined as written, and the result is then looked up again: JOIN(N,N) gives NN, but
// JOIN(N,2) gives N2 and hence 5. With several tokens in an argument only those next to the
// operator meet, so a+b and c+d give a+bc+d.
TEST(Replacement, Pastes) {
  const MacroCase rows[] = {
      {"operands are not expanded", kJoin, "JOIN(N,N)", "p NN q"},
      {"the result is", kJoin + "@m N2 5", "JOIN(N,2)", "p 5 q"},
      {"only the nearest tokens", kJoin, "JOIN(a+b,c+d)", "p a+bc+d q"},
      {"empty operands", kJoin, "JOIN(,b);JOIN(a,);JOIN(,)", "p b q;p a q;p q"},
      {"operators", kJoin, "JOIN(<<,=)", "p<<= q"},
      {"a chain", "@m J(a,b,c) a##b##c\n@m x1y 9", "J(x,1,y)", "9"},
      {"numbered arguments", "@m J(...) #1###2\n@m N 1", "J(N,b)", "Nb"},
      {"all variable arguments", "@m J(...) a###.##z", "J(b,c,d)", "ab,c,dz"},
      {"no left operand", "@m J(a) ##a", "J(x)", "x", "! Missing argument to token-paste"},
      {"no right operand", "@m J(a) a##", "J(x)", "x", "! Missing argument to token-paste"},
  };
  expect_expansions("@c", rows);
}

TEST(Replacement, SelectsArguments) {
  // Brackets count all arguments and braces only the variable ones. For F(a,b,c) with one named
  // parameter, #[1+1] is b and #{2} is c, while the index -1 gives the counts 3 and 2. When there
  // are no variable arguments, #. takes the comma before it away too.
  const MacroCase rows[] = {
      {"all", "@m F(a,...) f(a,#.)", "F(1,2,3);F(1)", "f(1,2,3);f(1)"},
      {"by number", "@m F(a,...) #0:#2:#3:", "F(a,b,c)", "2:c::"},
      {"in an expression", "@m F(...) $EVAL(#1+#2)", "F(3,4)", "7"},
      {"computed", "@m F(a,...) #[1+1],#{2},#[-1],#{-1}", "F(a,b,c)", "b,c,3,2"},
      {"by a parameter", "@m F(n,...) #{n}", "F(2,x,y)", "y"},
      {"none", "@m F(a) +#[0]", "F(a)", "+#[0]"},
      {"not expanded", "@m S(x) #x\n@m F(a) S(#!a),S(a)\n@m N 1", "F(N)", R"("N","1")"},
      {"for a built-in function", "@m PICK(c,a,b) #&$IF", "PICK(0,x,y)", "y"},
      {"no parameter", "@m F(a) #*1", "F(a)", "1", "`#*' must be followed by a parameter"},
      {"no operator", "@m F(a) a#b", "F(x)", "x b", "('.') after '#'"},
  };
  expect_expansions("@c", rows);
}

// Numbers start at 90000, and each expansion reserves as many as its highest offset: L uses
// offsets 1 and 2, so its second use starts at 90002. The offset 0 is replaced when the macro is
// defined, so all uses share one number.
TEST(Replacement, GivesEachExpansionItsOwnLabels) {
  const MacroCase rows[] = {
      {"in turn", "@m L #:2,#:1", "L;L", "90001,90000;90003,90002"},
      {"nested", "@m L(x) #:1(x)#:1", "L(L(a))", "90000(90001(a)90001)90000"},
      {"fixed when defined", "@m L #:0", "L;L", "90000;90000"},
      {"no offset", "@m L #:x", "L", "x", "Expected constant after \"#:\""},
  };
  expect_expansions("@c", rows);
}

}  // namespace
}  // namespace mavo::test
