// The compilers judge the output: it must compile, do what the document says, and have its errors
// blamed on the right lines.

#include "support/harness.hpp"
#include "support/notes.hpp"

namespace mavo::test {
namespace {

// Each of these changes the layout of the output, and none may change its meaning.
const Words kLayouts[] = {{}, {"-#"}, {"-v"}, {"-F"}};

// Each layout gets a fresh folder, so a file from the run before cannot stand in for a missing
// one. The extracted file has to be the last word of the compile command, because its text is read
// from there for the trace that accompanies a failure.
void expect_to_print(const std::string& document, const Words& compile, const std::string& text) {
  for (const Words& layout : kLayouts) {
    const Scratch folder(Files{{"doc.duv", document}});
    folder.output_of(Words{"mavogen0", "doc"} + layout);
    SCOPED_TRACE(folder.read(compile.back()));
    folder.output_of(compile + Words{"-o", "program"});
    EXPECT_EQ(folder.output_of({"./program"}), text);
  }
}

// The total starts as 3 - -1 = 4, the loop adds 0 to 3 and makes it 10, and "- -" with the long
// product makes it 20. TWICE gives 2 * 1 * 7 = 14. A minus sign meets another in both
// subtractions, and without a blank between them they would read as "--". The product of over 600
// characters forces a break, and the two parts of the module must come in their order.
TEST(Programs, C) {
  expect_to_print(R"doc(@c
@ The wrong number of arguments puts a warning in the middle of a statement, and of a definition.
@d TWICE(x) (2 * FIRST(1, 2)
   * (x))
@m FIRST(a) a
@m MINUS_ONE -1
@a
#include <stdio.h>
#include "parts.h"
int main(void) {
  int total = FIRST(3, 4) - MINUS_ONE; /* Four,
                                          so far. */
  @<Add up@>
  printf("%d %d %s\n", total, TWICE(@<Seven@>), "é; \
two");
  return 0;
}
@ @<Add up@>=
for (int i = 0; i < LIMIT; i++) total += i;
@ @<Seven@>= 7
@ @<Add up@>=
total = total - -)doc" +
                      repeat("1 * ", 150) + R"doc(10;
@ @a
@o parts.h
#define LIMIT 4
)doc",
                  {"gcc", "-Wall", "-Werror", "doc.c"}, "20 14 é; two\n");
}

// A directive ends with its line, so the two lines of SUM and the two parts of the module have to
// be joined to it. The sum is 10 + 20 + 1 + 2 = 33. The "//" comment in the last part must not
// hide the "+ SUM)" that follows. If the #if lost a term, main would be left out and the program
// would not link.
TEST(Programs, ModulesAndMacrosStayInsideADirective) {
  expect_to_print(R"doc(@c++
@ @m SUM 1 +
  2
@a
#include <stdio.h>
#define TOTAL (@<Terms@> + SUM)
#if 30 == @<Terms@>
int main(void) { printf("%d\n", TOTAL); }
#endif
@ @<Terms@>=
10 +
@ @<Terms@>=
20  // The last.
@ The end.
)doc",
                  {"g++", "-Wall", "-Werror", "doc.C"}, "33\n");
}

// The operators here are easily split or run together: ">>" closes two templates, ": ::y" is a
// colon before a scope operator, and "<=>" binds tighter than "<". The values are 1 + 3 = 4, then
// 5 from the global y, then 1, 0 and 1 without blanks between them.
TEST(Programs, Cpp) {
  expect_to_print(R"doc(@c++
@ @a
#include <iostream>
#include <map>
#include <vector>
@<Templates@>
int y = 5;
int main() {
  std::map<int, std::vector<int>> m{{1, {2, 3}}};  // A comment.
  for (auto& [key, values] : m) std::cout << key + values[1] << ' ';
  std::cout << (y > 9 ? 0 : ::y) << ' ' << size<char>() << size<int>() << (1 <=> 2 < 0) << '\n';
}
@ @<Templates@>=
template <class T> int size() { return 0; }
template <> int size<char>() { return 1; }
)doc",
                  {"g++", "-std=c++20", "doc.C"}, "4 5 101\n");
}

// A "//" comment ends with its line, as the compilers read it, whatever it holds.
TEST(Programs, ASlashSlashCommentEndsOnlyWithItsLine) {
  const std::string code = R"(
#include <stdio.h>
#define N 2  // base*/ + 1
int f(void) { return N; }  // base*/derived
int main(void) { printf("%d\n", f()); }
)";
  expect_to_print("@c\n@ @a" + code, {"gcc", "-Wall", "-Werror", "doc.c"}, "2\n");
  expect_to_print("@c++\n@ @a" + code, {"g++", "-Wall", "-Werror", "doc.C"}, "2\n");
}

// The loop adds 1 to 4, which gives 10, and leaves 4 * 100 = 400 in n(2). Comment lines stand
// between the halves of that statement and must not end it. "anywhere!" begins at character 61 of
// the constant, so text(61:) prints it at the front only if the break neither loses nor adds a
// character. The Hollerith constant keeps its semicolon.
TEST(Programs, FixedFormFortran) {
  expect_to_print(R"doc(@n
@ @m FIRST(a) a
@a
      program sums
      integer i, n(2)
      character*80 text
      n[1] = FIRST(0, 1)
      do 10 i = 1, 4
         @<Add@>
C        A comment, and a statement that goes on after another.
         n[2] = i *
C        The other.
     &          100
   10 continue
      if (n(1) == 10 && n(2) != 0) @<Fill@>
      write (*, 20) n, text(61:)
   20 format (2i4, 1x, a20, 3H<;>)
      end
@ @<Add@>=
      n[1] += i
@ @<Fill@>=
      text = 'A constant that is too long for one line; it is broken just anywhere!'
@ The end.
)doc",
                  {"gfortran", "doc.f"}, "  10 400 anywhere!           <;>\n");
}

// The pointer q stands for p%x, so the module changes p: 0 + 1.5 + 2.0 = 3.5, and the test then
// sets p%y to 1. The compound assignment goes on after "&" and a comment, so its closing
// parenthesis has to wait for the second line. The "%" and "=>" must pass unchanged.
TEST(Programs, FreeFormFortran) {
  expect_to_print(
      R"doc(@n9[-n& -n!]
@ @m FIRST(a) a
@a
module shapes
  type point
    real :: x = 0, y = 0  ! The origin.
  end type
end module
program sums
  use shapes
  type(point), target :: p
  real, pointer :: q
  q => p%x
@(
A meta-comment.
@)
  @<Move@>
  write (*, 20) p, 'A constant that is too long for one line; it is broken just anywhere!'
20 format (2f5.1, 1x, a)
end program
@ @<Move@>=
q += FIRST(1.5, 2) + &  ! Continued.
     2.0
if (q >= 3 .and. q .ne. 4) p%y = 1
@ The end.
)doc",
      {"gfortran", "doc.f90"},
      "  3.5  1.0 A constant that is too long for one line; it is broken just anywhere!\n");
}

// The C code calls f_ because gfortran adds an underscore to the name of an external subroutine.
// The module G has no language command of its own, yet its text must come out as free-form Fortran
// in doc.f90. The program prints the "=" and 1 + 2 = 3, which also shows that the "=" inside
// quotes is not taken for an assignment.
TEST(Programs, FreeFormChosenInsideADocumentOfAnotherLanguage) {
  const Scratch folder(Files{{"doc.duv",
                              "@c\n@ @a\nvoid f_(void);\nint main(void) { f_(); }\n"
                              "@ @a\n@n9[-n& -n!]\nsubroutine f()\ncall g(1, &  ! why\n  2)\nend\n"
                              "@<G@>\n@ @<G@>=\nsubroutine g(i, j)\ncharacter :: c = '='\n"
                              "print '(a, i1)', c, i + j\nend\n"}});
  folder.output_of({"mavogen0", "doc"});
  folder.output_of({"gfortran", "doc.c", "doc.f90"});
  EXPECT_EQ(folder.output_of({"./a.out"}), "=3\n");
}

// A module used inside a statement goes on with it, and so does what follows the use on its line.
// A line of verbatim text ends its statement, as any line does. The compiler's preprocessor reads
// the marks that are directives.
struct Printed {
  const char* what;
  std::string document;
  // What the program writes to its output, with the newline at the end.
  std::string printed;
};

// The results show where a statement was cut: 1 + 2 + 3 must print 6.0, so the "+ 3" after the
// module still belongs to the sum. In the nested case (1 + 2) * 2 is 6.0, although both modules
// end in a comment that could hide what follows. The module after the IF and again after label 10
// doubles 1 twice and gives 4.0.
TEST(Programs, FortranStatementsGoOnOverTheModulesInThem) {
  const Printed kRows[] = {
      {"fixed form", R"(@n
@ @a
      program p
      real x
      x = 1 + @<Two@> + 3
      write (*, '(f3.1)') x
      end
@ @<Two@>=
      2.0
)",
       "6.0\n"},
      {"a call continued on the line that uses the module", R"(@n
@ @a
      program p
      call s(1.0,
     &   @<Two@>)
      end
      subroutine s(a, b)
      write (*, '(f3.1)') a + b
      end
@ @<Two@>=
      2.0
@ The module ends with its section.
)",
       "3.0\n"},
      {"modules inside modules, each ending in a comment", R"(@n[-n!]
@ @a
      program p
      real x
      x = @<Sum@> * 2
      write (*, '(f3.1)') x
      end
@ @<Sum@>=
      (1 + @<Two@>)  ! The sum.
@ @<Two@>=
      2.0  ! Two.
)",
       "6.0\n"},
      {"free form", R"(@n9[-n& -n! -+ -[]
@ @a
program p
real x
x = 1 + @<Two@> + 3
write (*, '(f3.1)') x
end
@ @<Two@>=
2.0
@ The module ends with its section.
)",
       "6.0\n"},
      {"free form, after an if and a label", R"(@n9[-n& -n! -+ -[]
@ @a
program p
real :: x = 1
if (x > 0) @<Double@>
10 @<Double@>
write (*, '(f3.1)') x
end
@ @<Double@>=
x = 2 * x
)",
       "4.0\n"},
      {"a line of verbatim text", R"(@n
@ @a
      program p
      integer j
@=      j = 2@>
      write (*, '(i1)') j
      end
)",
       "2\n"},
  };
  // No marks, marks as comments, marks with the document's comments kept, and marks that begin
  // with "#". The last kind is read by the preprocessor, which is why the compile command has
  // "-cpp". A mark may fall in the middle of a continued statement, and the program must print the
  // same with each of the four.
  const Words kMarks[] = {{"-#"}, {}, {"-v"}, {"-pline_char_N='#'", "-pline_char_N90='#'"}};
  for (const Printed& row : kRows) {
    const std::string file = row.document.starts_with("@n9") ? "doc.f90" : "doc.f";
    for (const Words& marks : kMarks) {
      const Scratch folder(Files{{"doc.duv", row.document}});
      folder.output_of(Words{"mavogen0", "doc"} + marks);
      SCOPED_TRACE(std::string(row.what) + "\n" + folder.read(file));
      folder.output_of({"gfortran", "-cpp", file, "-o", "program"});
      EXPECT_EQ(folder.output_of({"./program"}), row.printed);
    }
  }
}

// The compiler reads a fixed-form line as 72 columns, so a character constant that goes on to the
// next line holds the blanks up to column 72, whether they were typed or not. The extracted code
// must print what the code prints when it is compiled as it stands. The reader mends the blanks,
// before any layout of the output applies, so one layout will do.
struct Continued {
  const char* name;
  std::string code;
};

// clang-format off
const Continued kContinuedConstants[] = {
    {"untyped blanks", "      print *, '[ab\n     &cd]'\n"},
    {"some typed blanks", "      print *, '[ab   \n     &cd]'\n"},
    {"double quotes", "      print *, \"[ab\n     &cd]\"\n"},
    {"a tab before the code", "\tprint *, '[ab\n     &cd]'\n"},
    {"a doubled quote at the end", "      print *, '[it''\n     &s]'\n"},
    {"a doubled quote at column 72, then untyped blanks",
     "      print *, '[" + std::string(54, 'a') + "'\n     &'bb\n     &cd]'\n"},
    {"a comment line between the halves", "      print *, '[ab\nC Why.\n     &cd]'\n"},
    {"a format", "      write (*, 10)\n   10 format ('[ab\n     &cd]', i2)\n"},
};
// clang-format on

TEST(Programs, FixedFormConstantsHoldTheBlanksUpToColumn72) {
  // Without "-n&" the second language is still laid out in fixed form, but in a file whose suffix
  // gfortran takes for free form; hence "-ffixed-form" below. In the first case the opening line
  // ends at column 19, so 53 blanks belong to the constant. The 54 letters in another case put a
  // quote exactly in column 72, and its twin opens the next line; read apart, they would end the
  // constant.
  const Files kLanguages = {{"@n", "doc.f"}, {"@n9", "doc.f90"}};
  for (const Continued& c : kContinuedConstants) {
    const std::string code = "      program p\n" + c.code + "      end\n";
    const Scratch folder(Files{{"direct.f", code}});
    folder.output_of({"gfortran", "direct.f", "-o", "direct"});
    // The expected text comes from the compiler itself, run on the same code without extraction,
    // so no count of blanks is written down here. The two programs have different names because
    // they share the folder.
    const std::string printed = folder.output_of({"./direct"});
    for (const auto& [language, file] : kLanguages) {
      folder.write("doc.duv", language + "\n@ @a\n" + code);
      folder.output_of({"mavogen0", "doc"});
      SCOPED_TRACE(folder.read(file));
      folder.output_of({"gfortran", "-ffixed-form", file, "-o", "program"});
      EXPECT_EQ(folder.output_of({"./program"}), printed) << c.name << ", " << language;
    }
  }
}

// Each name that the compiler rejects must be blamed on the file and line where it was written.
// A language may have places of its own.
void expect_errors_at(const Files& files, const Words& extract, const Words& compile,
                      const Files& own_places = {}) {
  const Scratch folder(files);
  folder.output_of(extract);
  // The compiler is meant to fail here, so its console text is what counts.
  const std::string errors = folder.run(compile).console;
  // These places hold for the C, the fixed-form and the free-form document alike: their first 23
  // lines are laid out in parallel. A line added to or taken from one of them moves its places
  // away from this table. The include and the change file begin their text with an empty line, so
  // that a count that skips it is found out.
  Files places{{"after_module", "doc.duv:6"},  {"in_include", "part.hduv:2"},
               {"after_include", "doc.duv:8"}, {"in_change", "doc.ch:6"},
               {"after_change", "doc.duv:10"}, {"in_branch", "doc.duv:14"},
               {"after_branch", "doc.duv:18"}, {"in_module", "doc.duv:23"}};
  // This adds names to the common ones; it is not a way to move a common name to another place.
  places.insert(own_places.begin(), own_places.end());
  // gcc names the identifier in the message, while gfortran shows it in the source line it quotes
  // after a bar. The pattern allows for both: text without a bar, then at most the rest of one
  // line behind a bar. It goes no further, so that a name quoted under a later message does not
  // count for this place.
  for (const auto& [name, place] : places)
    EXPECT_THAT(errors, ContainsRegex(place + ":[0-9]+:[^|]*(\\|[^\n]*)?'?" + name));
}

// Each unknown name is an error of its own. The string of 300 characters and the two lines joined
// by a backslash change the number of lines written, so the names right after them, at 25 and 28,
// show whether the count recovers. The last two check the count after a switch to another file and
// after the way back.
TEST(Programs, CompilerErrorsPointAtTheirSource) {
  expect_errors_at(
      Files{
          {"doc.duv",
           "@c\n@ @m ONE 1\n@a\nint f(void) {\n  @<Body@>\n  after_module;\n@i part.hduv\n"
           "  after_include;\n  old_line;\n  after_change;\n/* two\n lines */\n@#if ONE\n"
           "  in_branch;\n@#else\n  skipped;\n@#endif\n  after_branch;\n}\n"
           "@ Some text.\n@<Body@>=\n\n  in_module;\n  char *s = \"" +
               repeat("x", 300) +
               "\";\n  after_long_line;\n  char *t = \"a\" \\\n    \"b\";\n  after_joined_line;\n"
               "@ @a\nint g(void);\n@o other.c\nint h(void) {\n  after_output_file;\n}\n@o doc.c\n"
               "int k(void) {\n  after_switching_back;\n}\n"},
          {"part.hduv", "\n  in_include;\n"},
          {"doc.ch", "A change.\n@x\n  old_line;\n@y\n\n  in_change;\n@z\n"}},
      {"mavogen0", "doc", "doc.ch"}, {"gcc", "-fsyntax-only", "doc.c", "other.c"},
      {{"after_long_line", "doc.duv:25"},
       {"after_joined_line", "doc.duv:28"},
       {"after_output_file", "doc.duv:33"},
       {"after_switching_back", "doc.duv:37"}});
}

// Fixed form joins a statement's lines, its comment lines among them, and reads one line further
// to know that the statement has ended; an empty line is a line of its own.
TEST(Programs, FortranErrorsPointAtTheirSource) {
  // The two commas make each call a syntax error, which gfortran reports at the line it believes
  // it is reading. Marks that begin with "#", together with "-cpp", let it count by the document
  // and not by doc.f.
  expect_errors_at(
      Files{{"doc.duv", R"(@n
@ @m ONE 1
@a
      subroutine f
      @<Body@>
      call after_module(1,,2)
@i part.hduv
      call after_include(1,,2)
      old_line
      call after_change(1,,2)
C two
C lines
@#if ONE
      call in_branch(1,,2)
@#else
      skipped
@#endif
      call after_branch(1,,2)
      end
@ Some text.
@<Body@>=

      call in_module(1,,2)
@ @a
      subroutine g
      end
@o other.f
      subroutine h
      call after_output_file(1,,2)
      end
@o doc.f
      subroutine k
      call after_switching_back(1,,2)
      end
)"},
            {"part.hduv", "\n      call in_include(1,,2)\n"},
            {"doc.ch", "@[\n@x\n      old_line\n@y\n\n      call in_change(1,,2)\n@z\n"}},
      {"mavogen0", "doc", "doc.ch", "-pline_char_N='#'"},
      {"gfortran", "-cpp", "-fsyntax-only", "doc.f", "other.f"},
      {{"after_output_file", "doc.duv:29"}, {"after_switching_back", "doc.duv:33"}});
}

TEST(Programs, FreeFormErrorsPointAtTheirSource) {
  expect_errors_at(Files{{"doc.duv", R"(@n9[-n& -n!]
@ @m ONE 1
@a
subroutine f
  @<Body@>
  call after_module(1,,2)
@i part.hduv
  call after_include(1,,2)
  old_line
  call after_change(1,,2)
! two
! lines
@#if ONE
  call in_branch(1,,2)
@#else
  skipped
@#endif
  call after_branch(1,,2)
end
@ Some text.
@<Body@>=

  call in_module(1,,2)
@ The writer breaks the first statement, and writes each of the two on the next line alone.
@a
subroutine g
  x = )" + repeat("1.0 + ", 30) + R"(1.0
  call after_broken_line(1,,2)
  x = 1; call after_semicolon(1,,2)
  x = 1 + @<Two@> + 3
  call after_use_in_statement(1,,2)
end
@ @<Two@>=
2.0
)"},
                         {"part.hduv", "\n  call in_include(1,,2)\n"},
                         {"doc.ch", "@n9\n@x\n  old_line\n@y\n\n  call in_change(1,,2)\n@z\n"}},
                   {"mavogen0", "doc", "doc.ch", "-pline_char_N90='#'"},
                   {"gfortran", "-cpp", "-fsyntax-only", "doc.f90"},
                   {{"after_broken_line", "doc.duv:28"},
                    {"after_semicolon", "doc.duv:29"},
                    {"after_use_in_statement", "doc.duv:31"}});
}

// Fixed form loses a line for each comment line and each continuation line, and gains one where
// a statement is broken. Each "NOTE" checks, as the program runs, that the compiler counts it at
// its document line all the same.
struct NotedCode {
  const char* what;
  std::string code;  // After the language's line and "@* Code.", with "@a" of its own.
};

TEST(Programs, FixedFormStatementsSeeTheirLinesWhenTheyRun) {
  // This is 81 characters, and LONG holds it twice with a plus sign between, 165 in all. The
  // statement has to be broken although it takes one line in the document, and the NOTE after it
  // shows whether the extra lines were counted.
  const std::string long_sum = repeat("1 + ", 20) + "1";
  const NotedCode kRows[] = {
      {"comment lines, blank lines and continuation lines", R"(@a
c     ------------------------------------------------------------------
C     A comment block before the program.
c     ------------------------------------------------------------------
      program p
      integer i, j
*     a comment line inside

      i = 1 +
     &    2
      NOTE
      j = i
     1  + 3
     2  + 4
      NOTE
      end
)"},
      {"labels, a FORMAT continued inside its string, DATA and COMMON", R"(@a
      program p
      integer k(3), total, i
      character*80 text
      common /c/ total
      data k /1, 2, 3/
      total = 0
      do 10 i = 1, 3
c        add one
         total = total + k(i)
   10 continue
      NOTE
      write (text, 100) total
  100 format (' the tot
     &al is ', i3)
      NOTE
      end
)"},
      {"a module with comment lines of its own, in the middle of a statement list", R"(@a
      program p
      integer i
      i = 0
      @<Count@>
      NOTE
      end
@ @<Count@>=
c     count
c     once
      i = i +
     &    1
      NOTE
)"},
      {"a module inside a statement, and lines of verbatim text", R"(@a
      program p
      integer i
      i = 1 + @<Two@> +
     &    3
      NOTE
@=      i = 2@>
      NOTE
c     the next statement is verbatim text
@=      NOTE@>
      end
@ @<Two@>=
c     two
      2
)"},
      {"statements that share a line, the line after an include, and marks turned off and on",
       R"(@a
      program p
      integer i, j
      i = 1; NOTE; j = 2
      j = 1; i = 2; NOTE
@i part.hduv
      NOTE
@q0
      i = 2
c     no marks
      j = 3
@q1
      NOTE
      end
)"},
      {"a statement continued in the document and broken anew by the writer", R"(@a
      program p
      character*80 text
      write (text, '(a, i3, i3, i3)')
     &  '_naupd: Number of update iterations taken', 1, 2, 3
      NOTE
      NOTE
      NOTE
      end
)"},
      {"a statement that a long macro makes longer than a line",
       "@m LONG " + long_sum + " + " + long_sum + R"(
@a
      program p
      integer i
      i = LONG
      NOTE
      i = LONG +
     &    LONG
      NOTE
      end
)"},
  };
  // Both languages get the same fixed-form code, since "@n9" stands here without the options for
  // free form. The second value names the style entry for the character that begins a line mark,
  // which differs between the two.
  for (const auto& [language, line_char] : {std::pair{"@n", "N"}, std::pair{"@n9", "N90"}}) {
    for (const NotedCode& row : kRows) {
      SCOPED_TRACE(std::string(language) + ": " + row.what);
      // By default the comment lines are dropped, and with "-v" they are written, so the output
      // has a different number of lines in the two runs while the document lines stay the same.
      for (const Words& options : {Words{}, Words{"-v"}}) {
        // The subroutine goes into a section of its own after the row's code, so it follows the
        // end of the program and moves none of the lines before it. It prints the wanted line
        // first and the seen one second, the reverse of its parameters.
        expect_notes_hold("mavogen0",
                          std::string(language) + "\n@* Code.\n" + row.code +
                              "@ @a\n      subroutine note(seen, want)\n"
                              "      integer seen, want\n      print *, want, seen\n      end\n",
                          line_char, options, {{"part.hduv", "c     included\n      i = 3\n"}});
      }
    }
  }
}

}  // namespace
}  // namespace mavo::test
