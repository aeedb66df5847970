// Whole programs, translated, compiled and run.

#include <string>

#include "ratfor/ratfor_support.hpp"
#include "support/notes.hpp"

namespace mavo::test {
namespace {

// A '$' stands where a statement ends: for a ';', or for nothing when semicolons are automatic.
std::string with_semicolons(std::string_view text, bool automatic) {
  std::string result;
  for (const char c : text) {
    // Every '$' is replaced or dropped, so a program passed through here cannot use $DO or
    // $UNROLL. A ';' that is typed stays in both styles, as the head of a "for" needs.
    if (c != '$' || !automatic) result += c == '$' ? ';' : c;
  }
  return result;
}

// One program is translated, compiled and run four times, with typed and with automatic
// semicolons, each under two sets of comment options. All four must print the same.
void check_in_every_style(const std::string& dialect, std::string_view code,
                          std::string_view definitions, std::string_view printed) {
  for (const bool automatic : {false, true}) {
    for (const char* comments : {" -rk", " -v --#"}) {
      const std::string options = dialect + (automatic ? " -r;" : "") + comments;
      SCOPED_TRACE(options);
      // Compared word by word, since the blanks that Fortran's "print *" puts between values do
      // not matter.
      EXPECT_EQ(printed_by(translate(with_semicolons(code, automatic), options, definitions)),
                split_words(printed));
    }
  }
}

// The squares steer the switch. 1 falls from case 1 into case 100 and prints "fell"; 4 meets
// "next", which skips the print behind the switch; 9 takes the default, falls into case 1 and
// breaks there; 16 prints only its 4; 25 takes the default and falls on to "fell". The text ends
// after "&&", so whoever uses it must append an operand.
constexpr std::string_view kCommon = R"(
program main
  integer i, total, collatz$
  common /shared/ total$
{
  for (i = 1; i <= LIMIT; i++)  /* a comment after a head */
    {
    @<Classify |i|@>
    }
  if (collatz(27) == 111 && /* a comment in a condition that is too long for one line */
      collatz(1) == 0 && collatz(2) == 1 && collatz(4) == 2 && collatz(8) == 3)
    SAY("collatz")$  /* a comment after a statement */
  /* a comment before else */
  else
    SAY("wrong")$
  i = 0$
10 repeat {
    i += 1$
    if (ODD(i))
      next$
    total += i$
  } until (@<Enough@>)
  if (i < 8) { goto 10 }
  print *, total$
}

integer function collatz(start)
  integer start, n, steps$
{
  n = start$
  steps = 0$
  while (n != 1) {
    steps += 1$
    if (ODD(n)) { n = 3*n + 1 } else { n = n/2 }
  }
  return steps$
}

block data first
  integer total$
  common /shared/ total$
{
  data total /100/$
}

@ A case falls into the next unless its last statement is a break of its own.
@<Classify |i|@>=
switch (i*i) {
  default:
    SAY("other")$
  case 1:
    if (i == 3)
      break$
  case 100:
    SAY("fell")$
    break$
  case 4:
    if (i == 2)
      next$
  case 16:
    if (i == 0)
      SAY("never")$
}
print *, i$

@ @<Enough@>=
i >= 4 &&
)";

// The 120 is the 100 from the block data plus 2, 4, 6 and 8. An odd i goes by "next" to the
// "until" test, not past it, so from i = 4 on each pass leaves the loop, and "goto 10" enters it
// anew until i is 8.
TEST(RatforPrograms, RunInBothDialects) {
  for (const char* dialect : {"-r", "-r9"}) {
    check_in_every_style(dialect, std::string(kCommon) + "(.TRUE.) @%\n",
                         "@m LIMIT 5\n@m SAY(text) print *, text\n@m ODD(n) (mod(n, 2) == 1)\n"
                         "@m[pf] STRICT implicit integer(i)",
                         "fell 1  other 3  4  other fell 5  collatz 120");
  }
}

// The nested masks turn 1, 2, 3, 4 into 1, 5, 5, 9, of which v(2:4) is printed. In the named loops
// j = 1 goes to "next columns" and j > i to "next rows", so only i = j = 2 prints, giving 22.
// "break rows" leaves i at 3, and the last loop raises it to 5.
TEST(RatforPrograms, UseTheConstructsOfFortran90) {
  check_in_every_style("-r9", R"(
module points
{
  type point { integer x; integer y; };
  interface operator(+) { module procedure add; }
contains:
  function add(a, b)
    type(point), intent(in) :: a, b$
    type(point) add$
  {
    return point(a%x + b%x, a%y + b%y)$
  }
}

program main
  use points$
  integer i, j, v(4)$
{
  print *, point(1, 2) + point(10, 20)$
  v = (/1, 2, 3, 4/)$
  masked: where (v > 1)
    where (v > 3) { v = 9 } elsewhere { v = 5 }
  i = 2$
  j = 4$
  print *, v(i:j)$
  rows: for (i = 1; i <= 3; i++)
    columns: do j = 1, 3 {
      test: if (j > i)
        next rows$
      if (i == 3)
        break rows$
      kind: switch (j) { case (:1): next columns; }
      print *, 10*i + j$
    }
  again: repeat { i += 1 } until (i > 4)
  print *, i$
}
)",
                       "", "11 22  5 5 9  22  5");
}

// With result(f), the name factorial means the function itself inside its body, so each "return"
// has to assign its value to f. Otherwise the recursive call or the assignment would not compile.
TEST(RatforPrograms, ReturnThroughAResultVariable) {
  check_in_every_style("-r9", R"(
recursive function factorial(n) result(f)
  integer n, f$
{
  if (n < 2)
    return 1$
  return n * factorial(n - 1)$
}

program main
  integer factorial$
{
  print *, factorial(5)$
}
)",
                       "", "120");
}

// The value of a sparse switch needs a name, which nothing has declared.
TEST(RatforPrograms, EvaluateASwitchOnceWhereImplicitTypingWillNotDo) {
  // `step` returns 100, 200 and 300 in turn, which selects 1, the default 0, and 3. If it were
  // called anew for each comparison, the first round would test 100 against 300 and then 200
  // against 100, and print 0. The second switch is on a character, a type that implicit typing
  // never gives.
  check_in_every_style("-r", R"(
program main
  implicit none$
  integer i, step$
{
  do i = 1, 3$
    switch (step()) {
      case 300: print *, 3; next$
      case 100: print *, 1; break$
      default: print *, 0$
    }
  call spell("ab")$
}

integer function step()
  data calls /0./$
{
  calls++$
  return 100 * int(calls)$
}

subroutine spell(word)
  character*2 word$
{
  switch (word(2:2)) { case "a": print *, "A"; case "b": print *, "B"; }
}
)",
                       "", "1 0 3 B");
}

TEST(RatforPrograms, OutgrowNoTable) {
  std::string cases;
  // Without its "break" case 299 would fall into case 300 and print -300 too.
  for (int i = 1; i <= 300; ++i)
    cases += "case " + std::to_string(i) + ": print *, " + std::to_string(-i) + "; break;\n";
  // Four sizes are tried in one run: 300 cases, which print -299; 25 nested switches; 60 nested
  // ifs; and 120 levels of parentheses and of braces. The line ends within the repeated pieces
  // keep any single input line from growing long.
  const std::string code = "program p { i = 299; switch (i) {" + cases + "}\n" +
                           repeat("switch (i) { case 299:\n", 25) + "print *, 1;\n" +
                           repeat("}\n", 25) + repeat("if (i > 0)\n", 60) + "print *, 2;\n" +
                           "if (" + repeat("(\n", 120) + "i > 0" + repeat(")\n", 120) + ")" +
                           repeat("{\n", 120) + "print *, 3;" + repeat("}\n", 120) + "}";
  // The option raises the limit on nested constructs, which 25 switches and 60 ifs would exceed at
  // its usual 20. The 120 bare braces are more than even 100, and must pass all the same.
  for (const std::string dialect : {"-r", "-r9"})
    EXPECT_EQ(printed_by(translate(code, dialect + " -ylb100")), split_words("-299 1 2 3"));
}

// The translator writes each construct on lines of its own, and reads the cases of a switch before
// it writes them. Each "NOTE" checks, as the program runs, that the compiler counts it at its
// document line all the same.
TEST(RatforPrograms, StatementsSeeTheirLinesWhenTheyRun) {
  // A NOTE in a branch that is not taken checks nothing, so the values are chosen to lead there.
  // In the first row s becomes 1+2+3 = 6 and takes the "else if". In the last, 25 to 28 need 23,
  // 10, 111 and 18 steps, which reaches both cases and the default, and i arrives at the final
  // switch as 6.
  const char* const kRows[] = {
      R"(program p
{
  integer i, s
  NOTE
  s = 0
  # a comment line
  i = 1
  while (i <= 3) {
    NOTE
    s = s + i
    i = i + 1
  }
  NOTE
  if (s > 10) {
    s = 1
  } else if (s > 5) {
    NOTE
  } else {
    s = 2
  }
  NOTE
  while (i > 0 &&
         s > 0) {
    i = i - 1
  }
  NOTE
}
)",
      R"(program p
{
  integer i, k, s
  s = 0
  for (k = 1; k <= 2; k = k + 1)
    s = s + k
  NOTE
  repeat {
    NOTE
    s = s - 1
  } until (s < 2)
  NOTE
  k = 0
  repeat {
    k = k + 1
    if (k < 2)
      next
    NOTE
    break
  }
  NOTE
  do i = 1, 2
    s = s + 1
  NOTE
  i = 1
  for (NOTE;
       i <= 2;
       NOTE)
    i = i + 1
}
)",
      R"(program p
{
  integer s, k
  s = 2
  switch (s) {
    case 1:
      s = 0
    case 2:
      NOTE
      @<Case two@>
      NOTE
    default:
      NOTE
  }
  NOTE
}

@ @<Case two@>=
NOTE
k = 1
)",
      R"(program p
{
  integer s
  s = 0
  call sub(s)
  NOTE
}

subroutine sub(s)
{
  integer s, j
  NOTE
  for (j = 1; j <= 2; j = j + 1) {
    @<Step@>
    NOTE
  }
  TWICE(s)
  NOTE
}

@ @<Step@>=
NOTE
s = s + j
if (s > 100) {
  s = 100
}
NOTE
)",
      // The heads of constructs that go on over lines, which the translator reads whole before it
      // writes their statements.
      R"(program p
{
  integer i, j
  i = 1; j = 2
  if (SEEN > 1 &&
      j > 0)
    i = 2
  else if (SEEN < 0 &&
           j < 0)
    i = 3
  while (i > SEEN &&
         j > 0)
    i = i - 1
  for (i = 1;
       i <= SEEN + 1;
       i = i + SEEN)
    NOTE
  repeat
    i = i + 1
  until (i > 5 * SEEN &&
         j > 0)
  do i = SEEN,
         2
    NOTE
  switch (SEEN + 2) {
    case 3: NOTE
  }
  switch (SEEN * 7) {
    case 1: i = 1
    case 7: NOTE
  }
}
)",
      // The manual's hailstones, with statements on the lines of their constructs and beside
      // others, and a case whose if has its body on the next line, then uses a module.
      R"(integer function steps(n)
integer n;
{
  integer m, count;
  count = 0; NOTE;
  for (m = n; m != 1; count++) { NOTE;
    if (mod(m, 2) == 0) NOTE;
    if (mod(m, 2) == 0) m /= 2;
    else { m = 3 * m + 1; NOTE; }
  }
  NOTE; return count;
}

program hail
{
  integer n, steps, i;
  do n = 25, 28 {
    switch (steps(n)) {
      case 10: NOTE; next;
      case 111: NOTE; i = n; break;
      default: NOTE; i = steps(n);
    }
  }
  i = 0; while (i < 2) { i = i + 1; NOTE; }
  for (i = 1; i <= 2; i++) NOTE;
  do i = 1, 3 { NOTE; }
  repeat { NOTE; i = i + 1; } until (i > 5);
  if (i > 100) i = 0; else NOTE;
  switch (i) {
    case 6: if (i > 0)
        NOTE;
      @<Case six@>
      NOTE;
  }
}

@ @<Case six@>=
NOTE;
)",
  };
  for (const auto& [language, line_char] : {std::pair{"@r", "R"}, std::pair{"@r9", "R90"}}) {
    for (const char* row : kRows) {
      SCOPED_TRACE(std::string(language) + ":\n" + row);
      // The two routines stand behind the row, so that they do not move its lines. Both print the
      // wanted number before the seen one; `iseen` also returns 1, which lets a check stand inside
      // an expression. TWICE makes two statements of one line, and the NOTE after it must still be
      // counted rightly.
      expect_notes_hold("mavogen",
                        std::string(language) +
                            "[-r;]\n@* Code.\n@m TWICE(x) x = x + 1; x = x + 1\n@a\n" + row +
                            "@ @a\nsubroutine note(seen, want)\n{\n  integer seen, want\n"
                            "  print *, want, seen\n}\n"
                            "integer function iseen(seen, want)\n{\n  integer seen, want\n"
                            "  print *, want, seen\n  return 1\n}\n",
                        line_char);
    }
  }
}

}  // namespace
}  // namespace mavo::test
