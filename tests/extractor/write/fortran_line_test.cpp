// The layout of Fortran output.

#include "extractor/write/written.hpp"

namespace mavo::test {
namespace {

// A document with these lines as its code.
std::string code(const std::string& lines) { return "@ @a\n" + lines + "@ The end.\n"; }

// The text that code() builds names no language, so these options have to choose it. They are the
// base of the free-form tables, whose rows add options of their own.
const Words kFreeForm = {"-n9", "-n&", "-n!"};

// A label is moved to column 1, the statement starts in column 7, and the mark of a continuation
// line stands in column 6. A semicolon ends a statement, so "20: x = 1; 30 y = 2" becomes two
// labelled lines. Quoted and Hollerith constants must come through with their brackets and
// semicolons untouched.
TEST(FixedForm, StatementsAndColumns) {
  // These are 71 characters without a blank. After six blanks and "x=", 64 of them reach column 72
  // and 7 go to the next line. With a line length of 60 it is 52 and 19. Both cuts fall inside a
  // name, so the break depends on the column alone.
  const std::string sum = repeat("abcdefghi+", 7) + "z";
  const WrittenCase rows[] = {
      {"operators", code("      l = a != b && !(c <= d[1]) || e .eqv. f^2 > 1\n"),
       "      l=a.NE.b.AND..NOT.(c.LE.d(1)).OR.e.EQV.f**2.GT.1\n"},
      {"labels", code("  10  continue\n      20: x = 1; 30 y = 2\n"),
       "10    continue\n20    x=1\n30    y=2\n"},
      {"continuation", code("      x = " + sum + "\n"),
       "      x=" + sum.substr(0, 64) + "\n     &" + sum.substr(64) + "\n"},
      {"the style's line",
       code("      x = " + sum + "\n"),
       "      x=" + sum.substr(0, 52) + "\n     *" + sum.substr(52) + "\n",
       {"-pcchar='*'", "-pline_length.N=60"}},
      {"literals", code("      call f('a;{<[', 5H<{;!])\n  1   format(1x, i5, 'a')\n"),
       "      call f('a;{<[',5H<{;!])\n1     format(1x,i5,'a')\n"},
      {"\"//\" in a FORMAT",
       code("  1   format(')'//a) // b\n      x = 1\n"),
       "1     format(')'//a)\n      x=1\n",
       {"-n/"}},
      {"braces and '#'", code("      { x = 1 }\n      # y\n"), "      x=1\n*y\n"},
      {"brackets kept", code("      x = [1]\n"), "      x=[1]\n", {"-["}},
      {"directive", code("@?$omp " + sum + "\n      x = 1\n"), "C$omp " + sum + " \n      x=1\n"},
      {"N mode", code("C as typed\n  10  x  = 1\n"), "C as typed\n  10  x  = 1\n", {"-N"}},
  };
  expect_written({}, "doc.f", rows);
}

// A comment gets lines of its own, so one inside a statement splits it, and the rest goes on
// behind "&" in column 6. The meta-comment and $COMMENT rows are written without "-v".
TEST(FixedForm, Comments) {
  // Of these 90 digits, 79 follow the "C" on the first line and 11 go to a second. A comment line
  // is thus filled to column 80, not to 72 as a statement is.
  const std::string words = repeat("0123456789", 9);
  const WrittenCase rows[] = {
      {"after a statement", code("      x = 1 /* one */\n"), "      x=1\nC one \n", {"-v"}},
      {"inside a statement",
       code("      x = /* a */ /* b */ 1 + /* c */ 2\n"),
       "      x=\nC* a       b \n     &1+\nC* c \n     &2\n",
       {"-v"}},
      {"too long",
       code("      x = 1 /*" + words + "*/\n"),
       "      x=1\nC" + words.substr(0, 79) + "\nC" + words.substr(79) + "\n",
       {"-v"}},
      {"meta-comment on one line", code("@(x++ @)\n      y = 1\n"), "Cx++ \n      y=1\n"},
      {"built-in", code("      call f(1, $COMMENT(two) 2)\n"),
       "      call f(1,\nCtwo \n     &2)\n"},
  };
  expect_written({}, "doc.f", rows);
}

TEST(FreeForm, StatementsAndColumns) {
  // Six blanks and these 66 characters end exactly at column 72. The "&" that continues the line
  // therefore stands in column 73, and a comment that follows has to move to a line of its own.
  const std::string full = "x=" + repeat("a", 64);
  const WrittenCase rows[] = {
      {"operators",
       code("l = a != b .and. c <= d .or. e > f\n"),
       "      l=a/=b.AND.c<=d.OR.e>f\n",
       {"--!"}},
      {"continuation", code(full + "+1\n"), "      " + full + "&\n     &+1\n"},
      {"a number after '&' is no label", code("x = &\n\n1.5\n"), "      x=&\n      1.5\n"},
      {"words between two '&'", code("real &\n &a&\n &b\ncall&\n & f\n"),
       "      real&\n      & a&\n      &b\n      call&\n      & f\n"},
      {"constants with a prefix", code("data i, c /z'F', k_'a'/\nstop 'z'\n"),
       "      data i,c/z'F',k_'a'/\n      stop 'z'\n"},
      {"'&' on a full line", code(full + "&\n+1\n"), "      " + full + "&\n      +1\n"},
      {"a comment after a full line", code(full + " ! c\n"), "      " + full + "\n! c\n", {"-v"}},
      {"a comment inside a statement", code("x = /* c */ 1\n"), "      x=1\n!* c \n", {"-v"}},
      {"meta-comment", code("@(\ntext\n@)\nx = 1\n"), "!\n!text\n      x=1\n"},
      {"the style's prefix wins", code("@(text\n@)\n"), "Ctext\n", {"-pmeta.prefix.N90=\"C\""}},
      {"directive", code("@?$omp barrier\n"), "!$omp barrier \n"},
  };
  expect_written(kFreeForm, "doc.f90", rows);
}

// The module is used after "if(a)", so marks fall between the condition and "b=1". They begin with
// "C" or "*" in column 1, which fixed form reads as comments, and the "&" line then still
// continues the IF.
TEST(FortranMarks, AreCommentsThatNeverBreakAStatement) {
  // With 70 characters the file name takes the mark past column 80. The mark must stay on one
  // line, while an ordinary comment of that length is broken.
  const std::string name = repeat("n", 70);
  const Scratch folder(
      Files{{name + ".duv", code("  10  if (a) @<B@>\n") + "@<B@>=\n      b = 1\n"}});
  folder.output_of({"mavogen0", name, "-Tv"});
  const std::string file = " \"" + name + ".duv\"\n";
  EXPECT_EQ(without_blank_lines(folder.read(name + ".f")),
            "C* 1: * \n*line 2" + file + "10    if(a)\nC* 2: * \n*line 5" + file +
                "     &b=1\nC* :2 * \n*line 2" + file + "C* :1 * \n");
}

// The right side is put in parentheses: "x *= 2 + y" must become x*(2+y), as x*2+y would be
// another value. The left side is written twice, so its text has to be kept until the operator is
// met; 26 characters are one too many for "-ylx25".
TEST(CompoundAssignments, RepeatTheLeftSide) {
  const WrittenCase fixed[] = {
      {"all of them", code("  10  i++; a(i)--; x += y; x -= 1; x *= 2 + y; x /= 3\n"),
       "10    i=i+1\n      a(i)=a(i)-1\n      x=x+(y)\n      x=x-(1)\n      x=x*(2+y)\n"
       "      x=x/(3)\n"},
      {"strings", code("      n(f(';')) += len(';')\n"), "      n(f(';'))=n(f(';'))+(len(';'))\n"},
      {"after a simple IF", code("      if (a) i++\n"), "", {}, "correctly after simple IF"},
      {"turned off", code("      i++\n"), "", {"-+"}, "they were turned off by option \"-+\""},
      {"too long", code("      " + repeat("a", 26) + "++\n"), "", {"-ylx25"}, "last expression"},
  };
  expect_written({}, "doc.f", fixed);

  // The copy of a left side that was continued is written without the break, as a(i,j). The
  // closing parenthesis has to come before the comment, which would otherwise swallow it.
  const WrittenCase free[] = {
      {"continued", code("a(i, &\nj) += 1 + &\n2\n"),
       "      a(i,&\n      j)=a(i,j)+(1+&\n      2)\n"},
      {"before a comment", code("x += 1 ! c\ny = 2\n"), "      x=x+(1 )\n! c\n      y=2\n", {"-v"}},
  };
  expect_written(kFreeForm, "doc.f90", free);
}

// Loops close in the reverse order of their opening, so 90001 gets its CONTINUE before 90000. A
// loop that has a label of its own keeps its END DO. When an END DO that closes a generated label
// is itself labelled, as with 6, that label gets a CONTINUE first. Starting at 99999 uses up the
// five digits at once, and later requests get 99999 again.
TEST(DoLabels, ReplaceEndDo) {
  const WrittenCase rows[] = {
      {"nested", code("      do i=1,2; do while (a); x=1; enddo; end do\n"),
       "      do 90000 i=1,2\n      do 90001 while(a)\n      x=1\n90001 CONTINUE\n"
       "90000 CONTINUE\n"},
      {"endless, and with labels of the author's",
       code("      do; do 5 i=1,2; 5 end do; 6 end do; enddate = 1\n"),
       "      do 90000\n      do 5 i=1,2\n5     end do\n6     CONTINUE\n90000 CONTINUE\n"
       "      enddate=1\n"},
      {"unmatched", code("      end do\n"), "C     end do\n", {}, "Too many END DOs"},
      {"beyond five digits, the largest, from every source of labels",
       "@ @m L #:0\n@m M #:0\n@m N #:2+#:1\n" + code("      do; x = L+M+N; end do\n"),
       "      do 99999\n      x=99999+99999+99999+99999\n99999 CONTINUE\n",
       {"-:99999"},
       "Automatic statement number out of bounds; 99999 assumed"},
  };
  expect_written({"-d"}, "doc.f", rows);
}

// An inner list is reversed before the outer one: a(1)(2) becomes a(2,1), and then j is put in
// front of it. A parenthesis left open ends with its statement, so "y = 2" is not drawn into the
// list. Eleven groups in a row, or ten levels, exceed the limits named in the messages.
TEST(Subscripts, AreReversed) {
  const WrittenCase rows[] = {
      {"three", code("      x(i)(j)(k) = b(k+1)\n"), "      x(k,j,i)=b(k+1)\n"},
      {"nested", code("      x[a(1)(2)][j] += 1\n"), "      x(j,a(2,1))=x(j,a(2,1))+(1)\n"},
      {"strings", code("      call f(')(;')\n"), "      call f(')(;')\n"},
      {"never closed", code("      x = f(1\n      y = 2\n"), "      x=f(1\n      y=2\n"},
      {"never opened", code("      x = 1)\n"), "      x=1)\n", {}, "Missing '('"},
      {"too many", code("      x" + repeat("(1)", 11) + "\n"), "", {}, "`paren.num' from"},
      {"too deep", code("      x" + repeat("(", 10) + "\n"), "", {}, "`paren.nest' from"},
  };
  expect_written({"-n)"}, "doc.f", rows);
}

}  // namespace
}  // namespace mavo::test
