// The expression evaluator and the built-in functions that compute.

#include <utility>

#include "extractor/macros/expansion.hpp"

namespace mavo::test {
namespace {

// An expression and what it gives: its value, or its message.
using Row = std::pair<std::string, std::string>;

// Each expression is written twice, once inside $EVAL and once plain, so the extractor computes
// the left side and g++ the right, and a static_assert compares them. The expressions are ones
// whose value hangs on precedence, association or rounding: 64/4/2 is 8 from the left but 32 from
// the right, and -7/2 must be -3.
TEST(Evaluator, AgreesWithTheCompiler) {
  std::string code;
  for (const char* expression : {"1-2-3", "1+2*3", "(1+2)*3", "3 - -2", "-7/2", "-7%3", "7.0/2",
                                 "1e3+.5", "0x1E - 017", "1<<4>>2", "-8>>1", "6&3|8^1", "1<2==2>=2",
                                 "2.5>2", "1!=1||2<=3&&!0", "!2.5", "~5", "64/4/2", "10UL+1"}) {
    code += std::string("static_assert($EVAL(") + expression + ") == (" + expression + "));\n";
  }
  // Made here and not left to the default argument, because g++ must find "out" in the same folder
  // afterwards.
  const Scratch folder;
  const Extraction run = extract_macros("@c++", {.code = code}, folder);
  EXPECT_THAT(run.console, HasSubstr("No errors were found."));
  EXPECT_THAT(run.output, StartsWith("static_assert(-4=="));
  // The name "out" has no suffix that tells g++ the language, hence -xc++. Checking the syntax is
  // enough to evaluate a static_assert.
  folder.output_of({"g++", "-fsyntax-only", "-xc++", "out"});
}

TEST(Evaluator, Computes) {
  // Powers associate from the left and bind weaker than a sign: 2^^3^^2 is 8^^2 = 64, and -2^^2 is
  // 4. Integers wrap at 32 bits, and a shift by 33 acts as one by 1. One floating argument makes
  // the result of $MAX floating, so $MAX(1.5,2) is 2.0.
  const Row rows[] = {
      {"$EVAL(1.5*2)", "3.0"},
      {"$EVAL(1.0e20)", "1.00000000000000e+20"},
      {"$EVAL(x)", "x"},
      {"$EVAL(2^^3^^2),$EVAL(-2^^2),$EVAL(2^^-1)", "64,4,0"},
      {"$EVAL($EVAL(1-4)*2)", "-6"},
      {"$M(N=-2)$EVAL(-N),$EVAL(3- -N*2),$EVAL(!N),$EVAL(~N),$ABS(N)", "2,-1,0,1,2"},
      {"$EVAL(2147483647+1),$EVAL(1<<33)", "-2147483648,2"},
      {"$EVAL((1<<31)/-1),$EVAL((1<<31)%-1),$EVAL(-(1<<31))", "-2147483648,0,-2147483648"},
      {"$EVAL(" + repeat("(", 500) + "1" + repeat(")", 500) + ")", "1"},
      {"$IFCASE(1.9,a,b,c),$IFCASE(-0.9,a,b,c),$IFCASE(1e99,a,b,c)", "b,a,c"},
      {"$DEFINED($PI),$DEFINED($IF),$DEFINED(x),$EVAL(!defined(x))", "1,0,0,1"},
      {"$ABS(-3),$POW(2,10),$SQRT(2),$LOG10(1000),$LOG(1)", "3,1024,1.4142135623731,3.0,0.0"},
      {"$EXP(1)", "2.71828182845905"},
      {"$PI,$PI(2),$PI(4),$E(0)", "3.141592653589793,3.14,3.1416,3."},
      {"$PI(12)", "3.141592653590"},
      {"$PI(60)", "3.1415926535897932384626433832795028841971693993751"},
      {"$MAX(1,2.5,2),$MAX(1.5,2),$MIN(3,1,2),$MIN(4)", "2.5,2.0,1,4"},
  };
  // The code doubles as the row's name, so a failure shows the expression. With no message given,
  // a warning fails the row too.
  for (const auto& [code, value] : rows) expect_expansions("@c", {{{code, "", code, value}}});
}

// The bit operation .xor. gives 3 .xor. 1 = 2, so the first row holds. In the last three rows of
// the table the faulty condition counts as false, and $IF takes its second choice.
TEST(Evaluator, KnowsFortran) {
  const MacroCase rows[] = {
      {"dot operators", "", "      i = $EVAL(1 .lt. 2 .and. (3 .xor. 1) .eq. 2)", "i=1"},
      {"power and exponent", "", "      x = $EVAL(2**3 + 1.5d2)", "x=158.0"},
      {"lengths", "", "      i = $EVAL(2*$LEN(abcdefghijkl)+1)", "i=25"},
      {"truth values", "", "      i = $IF(.true.,1,2)", "i=2", ".TRUE. are not handled"},
      {"not", "", "      i = $IF(.not. 0,1,2)", "i=2", "was expecting binary operator"},
      {"invented", "", "      i = $IF(1 .in. 2,1,2)", "i=2", "May only use predefined dot"},
  };
  expect_expansions("@n", rows);
  expect_expansions("@n9", {{{"kinds", "", "      i = $EVAL(7_ikind/2)", "i=3"}}});
}

// Every fault is only reported: the run must still exit with 0 and $IF must yield b. The brackets
// around the call mark the ends of the expansion, since output is searched only for a substring
// when a message is expected.
TEST(Evaluator, ReportsErrorsAndTakesTheConditionAsFalse) {
  const Row rows[] = {
      {"7%0", "! RIGHT OPERAND OF '%' IS ZERO"},
      {"1/0.0", "! RIGHT OPERAND OF '/' IS ZERO"},
      {"x", "! Non-numeric type returned from eval"},
      {"x+y", "! Identifier not allowed as binary operand:  left = \"x\""},
      {"1.5&1", "! Invalid type Double in bit operation"},
      {"1*/2", "! Adjacent operators \"* /\" not allowed"},
      {"1 2", "! Missing binary operator"},
      {"1+", "! Missing binary operator"},
      {"*", "! Missing operand(s) at precedence level 10"},
      {"1+ -", "! Missing or invalid operand of unary minus"},
      {"!x", "! Can't negate type Id"},
      {"1?2:3", "! Invalid token '?' (0x3f)"},
      {"()", "! Null expression encountered"},
      {"~(-1.5)", "! Can't take one's complement of type Double"},
      {"2^^31", "! Result of exponentiate is too large"},
      {"0^^-1", "! Result of exponentiate is too large"},
  };
  for (const auto& [condition, message] : rows)
    expect_expansions("@c", {{{condition, "", "[$IF(" + condition + ",a,b)]", "[b]", message}}});
}

// $PI falls back to its default precision, whereas $LOG and $MAX expand to nothing, which leaves
// the brackets empty.
TEST(Evaluator, FunctionsReportArgumentsThatAreNoNumbers) {
  const MacroCase rows[] = {
      {"precision", "", "$PI(x)", "3.141592653589793", "default precision of 15 assumed"},
      {"logarithm", "", "[$LOG(x)]", "[]", "! Invalid argument to $LOG or $LOG10"},
      {"maximum", "", "[$MAX(1,x)]", "[]", "! Invalid argument to $MIN or $MAX"},
  };
  expect_expansions("@c", rows);
}

}  // namespace
}  // namespace mavo::test
