// The Fortran that each construct becomes.

#include <string>

#include "ratfor/ratfor_support.hpp"

namespace mavo::test {
namespace {

// One row is one small document. check() hands ratfor, options and definitions to translate(),
// which puts the definitions above the code in the same section, and compares the result with
// fortran. Margins and empty lines do not count, because flattened() drops them; the order of the
// lines and the words in them do.
struct Case {
  const char* what;
  const char* options;
  const char* ratfor;
  const char* fortran;  // Flattened.
  const char* definitions = "";
  // Null means that the row is not compiled or run, whereas "" would demand a program that prints
  // nothing. Fields are filled in order, so a row that sets this one has to spell out its
  // definitions, even when they are "".
  const char* printed = nullptr;  // By the program, when the row is one.
};

// The checks are expectations, not assertions, so a failing row is reported under its name and the
// rows after it still run.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Translation translation = translate(c.ratfor, c.options, c.definitions);
    EXPECT_EQ(translation.status, 0) << translation.console;
    EXPECT_EQ(flattened(translation.fortran), c.fortran);
    if (c.printed != nullptr) {
      // Both sides are split into words because list-directed output puts blanks before its
      // numbers. "1 4" thus matches two printed lines.
      EXPECT_EQ(printed_by(translation), split_words(c.printed));
    }
  }
}

// Without "-rk" a construct is announced by a "C ---" comment, as the EchoComments rows show; with
// it, the rows here hold the statements alone.
constexpr const char* k77 = "-r -rk";
// Here while, do and switch become blocks with CYCLE and EXIT where those can serve, while repeat
// and for remain loops made of labels and GOTO.
constexpr const char* k90 = "-r9 -rk";

// The text is compared as it stands, margins included, since fixed form gives columns a meaning: a
// label belongs in columns 1 to 5, a statement starts at column 7 or later, and a C in column 1
// makes a comment. Label 90000 therefore eats into the indentation, and its IF still starts at
// column 9 like the CONTINUE above. The GOTO 90001 of break lands on the CONTINUE after ENDIF.
TEST(RatforTranslation, LabelsAndIndentationKeepTheirColumns) {
  EXPECT_EQ(
      translate("subroutine s(n) integer n; { while (n > 0) { if (f(n)) break; n--; } }", "-r")
          .fortran,
      "      subroutine s(n)\n"
      "        \n"
      "        integer n\n"
      "        \n"
      "        CONTINUE\n"
      "C ---  \"while(n>0)\" ---\n"
      "90000   IF(n.GT.0)THEN\n"
      "          CONTINUE\n"
      "C ---  \"if\" ---\n"
      "          IF(f(n))THEN\n"
      "            CONTINUE\n"
      "C ---  \"break\" ---\n"
      "            GOTO 90001\n"
      "          ENDIF\n"
      "          n=n-1\n"
      "          GOTO 90000\n"
      "        ENDIF\n"
      "90001   CONTINUE\n"
      "      END\n"
      "      \n");
}

// An ENDIF can be written only once it is known that no else follows, so whatever stands between
// has to wait. That decides where a comment goes: before ELSE if there is one, but after ENDIF if
// the next thing is x=4. The same holds across sections, where an else must still join the if of
// the section before.
TEST(RatforTranslation, Conditionals) {
  check({
      {"chain", k77, "if (a) x=1; else if (b) x=2; elseif (c) x=3; else { x=4; }",
       "IF(a)THEN | x=1 | ELSE IF(b)THEN | x=2 | ELSE IF(c)THEN | x=3 | ELSE | x=4 | ENDIF"},
      {"else belongs to the nearest if", k77, "if (a) if (b) x=1; else x=2;",
       "IF(a)THEN | IF(b)THEN | x=1 | ELSE | x=2 | ENDIF | ENDIF"},
      {"comments before else, and after the end", "-r -rk -v",
       "if (a) {x=1;} /*one*/ else {x=2;} if (b) {x=3;} /*two*/ x=4;",
       "IF(a)THEN | x=1 | C*one | ELSE | x=2 | ENDIF | IF(b)THEN | x=3 | ENDIF | C*two | x=4"},
      {"a '}' ends a statement", k77, "if (a) { x=1 } else { if (b) x=2 }",
       "IF(a)THEN | x=1 | ELSE | IF(b)THEN | x=2 | ENDIF | ENDIF"},
      {"a typed ';' besides the automatic one", "-r -r; -rk", "if (a)\ni++;\nelse\ni = 0\n",
       "IF(a)THEN | i=i+1 | ELSE | i=0 | ENDIF"},
      {"where", k90, "where (m > 0) v=1; elsewhere v=0; where (m) v=1; else v=0;",
       "WHERE(m>0) | v=1 | ELSE WHERE | v=0 | ENDWHERE | WHERE(m) | v=1 | ELSE WHERE | v=0 | "
       "ENDWHERE"},
      {"any construct is a body", k90, "if (a) where (m) v=1; if (b) n: while (c) x=1; y=2;",
       "IF(a)THEN | WHERE(m) | v=1 | ENDWHERE | ENDIF | IF(b)THEN | n:DO WHILE(c) | x=1 | "
       "END DO n | ENDIF | y=2"},
      {"lower case", "-r -rk -U", "if (a) x=1;", "if(a)then | x=1 | endif"},
      {"else and until in the next sections, up to one in another language", "-r -rk",
       "i = 1;\nif (i > 0) print *, 1;\n@ @a\nelse print *, 2;\nrepeat i = i + 1;\n@ @a\n"
       "until (i > 3);\nprint *, i;\n@ @a\n@n\n      end",
       "i=1 | IF(i.GT.0)THEN | print*,1 | ELSE | print*,2 | ENDIF | 90000 CONTINUE | i=i+1 | "
       "IF(.NOT.(i.GT.3))GOTO 90000 | print*,i | end",
       "", "1 4"},
      {"the marks of the next section stand before its else, and after an ENDIF", "-r -rk --#",
       "i = 1;\nif (i > 1) print *, 1;\n@ @a\nelse print *, 2;\nif (i > 0) print *, 3;\n@ @a\n"
       "print *, i;\n@ @a\n@n\n      end",
       "C* 1: * | *line 3 \"t.duv\" | i=1 | IF(i.GT.1)THEN | *line 5 \"t.duv\" | print*,1 | "
       "C* :1 * | C* 2: * | *line 6 \"t.duv\" | ELSE | *line 7 \"t.duv\" | print*,2 | ENDIF | "
       "*line 8 \"t.duv\" | IF(i.GT.0)THEN | *line 8 \"t.duv\" | print*,3 | ENDIF | "
       "C* :2 * | C* 3: * | *line 9 \"t.duv\" | print*,i | C* :3 * | C* 4: * | "
       "*line 11 \"t.duv\" | C* 4: * | *line 13 \"t.duv\" | end | C* :4 *",
       "", "2 3 1"},
      {"a module is the whole branch of its else, whatever it begins with", "-r -rk --#",
       "if (a) x=1;\nelse\n@<P@>\n@ @<P@>=\nif (b) x=2;",
       "C* 1: * | *line 3 \"t.duv\" | IF(a)THEN | *line 4 \"t.duv\" | x=1 | ELSE | C* 2: * | "
       "*line 7 \"t.duv\" | IF(b)THEN | *line 8 \"t.duv\" | x=2 | ENDIF | ENDIF | C* :2 * | "
       "*line 6 \"t.duv\" | C* :1 *"},
  });
}

// A while sets aside two labels, for its top and its end; repeat and for set aside three, the
// middle one for next. A label that nothing jumps to is not written, but its number is spent all
// the same. Where a while follows a repeat, the repeat owns 90000 to 90002 and the while starts at
// 90003, though 90001 and 90002 never appear.
TEST(RatforTranslation, Loops) {
  // The target of next depends on the loop: the test at the top of a while, the until of a repeat,
  // and the step of a for, without which i would never advance. With "-:99999" the for owns 99999,
  // 100000 and 100001. The last two are too long for a label, but nothing jumps to them, so the
  // row must succeed and print 1+2+3 = 6.
  check({
      {"while", k77, "while (a) { next; break; }",
       "90000 IF(a)THEN | GOTO 90000 | GOTO 90001 | GOTO 90000 | ENDIF | 90001 CONTINUE"},
      {"while, 90", k90, "out: while (a) { next; break out; }",
       "out:DO WHILE(a) | CYCLE | EXIT out | END DO out"},
      {"a name leaves loops that EXIT cannot", k90,
       "out: while (a) { repeat { break out; } switch (i) { case 1: next out; break out; } }",
       "out:DO WHILE(a) | 90002 CONTINUE | EXIT out | GOTO 90002 | SELECT CASE(i) | CASE(1) | "
       "CYCLE out | EXIT out | END SELECT | END DO out"},
      {"repeat", k77, "repeat { next; break; } until (done);",
       "90000 CONTINUE | GOTO 90001 | GOTO 90002 | 90001 IF(.NOT.(done))GOTO 90000 | "
       "90002 CONTINUE"},
      {"do", k77, "do i=1,n; break;",
       "DO 90000 i=1,n | GOTO 90001 | 90000 CONTINUE | 90001 CONTINUE"},
      {"do, 90", k90, "do i=1,n { next; }", "DO i=1,n | CYCLE | END DO"},
      {"do while", k90, "w: do while (a) x=1;", "w:DO WHILE(a) | x=1 | END DO w"},
      {"Fortran's own do", k77, "do 10 i=1,n; 10 continue;", "do 10 i=1,n | 10 continue"},
      {"for", k77, "for (i=0; i<n; i+=2) next;",
       "i=0 | 90000 IF(i.LT.n)THEN | GOTO 90001 | 90001 CONTINUE | i=i+(2) | GOTO 90000 | ENDIF"},
      {"a head of several lines, automatic semicolons", "-r -r; -rk",
       "\nfor (i=f(0);\n i<n;\n i++);\nx=1\n",
       "i=f(0) | 90000 IF(i.LT.n)THEN | i=i+1 | GOTO 90000 | ENDIF | x=1"},
      {"for ever", k90, "for (;;) break;",
       "90000 CONTINUE | GOTO 90002 | GOTO 90000 | 90002 CONTINUE"},
      {"a label of the author's", k77, "10 repeat x=1;",
       "10 CONTINUE | 90000 CONTINUE | x=1 | GOTO 90000"},
      {"labels on empty statements", k90, "while (a) { 10; 20: }",
       "DO WHILE(a) | 10 CONTINUE | 20 CONTINUE | END DO"},
      {"a ':' that names nothing", k90, "a(i:j) = b(N:block);", "a(i: j)=b(3: block)", "@m N 3"},
      {"labels beyond the last that are never written", "-r -rk -:99999",
       "program p { integer i, n; n = 0; for (i = 1; i <= 3; i++) n = n + i; print *, n; }",
       "program p | integer i,n | n=0 | i=1 | 99999 IF(i.LE.3)THEN | n=n+i | i=i+1 | GOTO 99999 | "
       "ENDIF | print*,n | END",
       "", "6"},
      {"the marks of the next section stand before its until, and after a loop's last lines",
       "-r -rk --#",
       "program p { i = 0;\nrepeat i = i + 1;\n@ @a\nuntil (i > 2);\nwhile (i > 1) i = i - 1;\n"
       "@ @a\nprint *, i; }",
       "C* 1: * | *line 3 \"t.duv\" | program p | *line 4 \"t.duv\" | i=0 | 90000 CONTINUE | "
       "*line 5 \"t.duv\" | i=i+1 | C* :1 * | "
       "C* 2: * | *line 6 \"t.duv\" | IF(.NOT.(i.GT.2))GOTO 90000 | 90003 IF(i.GT.1)THEN | "
       "*line 8 \"t.duv\" | i=i-1 | GOTO 90003 | ENDIF | C* :2 * | C* 3: * | *line 9 \"t.duv\" | "
       "print*,i | *line 10 \"t.duv\" | END | C* :3 *",
       "", "1"},
      {"the marks at the end come after a loop's last lines", "-r -rk --#",
       "i = 3;\nwhile (i > 0) i = i - 1;",
       "C* 1: * | *line 3 \"t.duv\" | i=3 | "
       "90000 IF(i.GT.0)THEN | *line 5 \"t.duv\" | i=i-1 | GOTO 90000 | ENDIF | C* :1 *"},
  });
}

// A dense switch becomes a computed GOTO whose index counts from 1, so the lowest case less one is
// subtracted. For cases -1 and 1 that is i-(-2): -1 gives entry 1, the gap at 0 gives entry 2,
// which leaves the switch, and 1 gives entry 3. Any other value falls through to the GOTO behind
// the table, which leads to the default or out.
TEST(RatforTranslation, Switches) {
  // A sparse switch is a chain of tests, each failing into the next and the last into the default.
  // An expression such as i+1 is first stored in I90000, so that it is evaluated once; a plain i
  // is tested directly. CASE blocks do not run on into each other as Ratfor's cases do, so a case
  // without break ends in a GOTO to a label in the next one.
  check({
      {"dense, with a gap", k77, "switch (i) { x=0; case -1: x=1; break; case 1: x=2; }",
       "GOTO(90001,90000,90002),(i)-(-2) | GOTO 90000 | 90001 CONTINUE | x=1 | GOTO 90000 | "
       "90002 CONTINUE | x=2 | 90000 CONTINUE"},
      {"the default alone", k77, "switch (i) { default: x=1; }",
       "GOTO 90001 | 90001 CONTINUE | x=1"},
      {"sparse", k77, "switch (i+1) { case 1: break; case 100: break; default: x=1; break; }",
       "I90000=i+1 | IF(.NOT.(I90000.EQ.1))GOTO 90002 | GOTO 90000 | "
       "90002 IF(.NOT.(I90000.EQ.100))GOTO 90003 | GOTO 90000 | 90001 CONTINUE | x=1 | "
       "GOTO 90000 | 90003 CONTINUE | GOTO 90001 | 90000 CONTINUE"},
      {"a value that is no number", k77, "switch (i) { case n: break; }",
       "IF(.NOT.(i.EQ.n))GOTO 90001 | GOTO 90000 | 90001 CONTINUE | 90000 CONTINUE"},
      {"dense by its number of cases", "-r -rk -rgM1S5", "switch (i) { case 1: case 4: x=1; }",
       "GOTO(90001,90000,90000,90002),(i)-(0) | GOTO 90000 | 90001 CONTINUE | 90002 CONTINUE | "
       "x=1 | 90000 CONTINUE"},
      {"sparse by its ratio", "-r -rk -rgR0.5", "switch (i) { case 1: x=1; }",
       "IF(.NOT.(i.EQ.1))GOTO 90001 | x=1 | 90001 CONTINUE"},
      {"select case", k90, "s: switch (i) { case (1:3): x=1; case (2)+2: break; default: x=2; }",
       "s:SELECT CASE(i) | CASE(1:3) | x=1 | GOTO 90002 | CASE((2)+2) | 90002 CONTINUE | "
       "GOTO 90000 | CASE DEFAULT | x=2 | 90000 END SELECT s"},
      {"a named switch, left from inside", k90,
       "s: switch (i) { case 1: switch (j) { case 2: break s; } do k=1,2 { break s; } }",
       "s:SELECT CASE(i) | CASE(1) | SELECT CASE(j) | CASE(2) | GOTO 90000 | END SELECT | "
       "DO k=1,2 | GOTO 90000 | END DO | 90000 END SELECT s"},
  });
}

// A return with a value becomes an assignment to the function's name and a RETURN, so the
// translator has to remember which unit it is in; $ROUTINE draws on the same name. Only the brace
// that closes a unit yields END, which is why the inner block of the last row leaves no trace.
TEST(RatforTranslation, Units) {
  // "block" opens a unit only together with "data"; in "block = 1" it is an ordinary variable. The
  // text of TOP goes into s, the unit named in brackets, and not into p.
  check({
      {"function", k77, "real function f(x) real x; { return (x*x); }",
       "real function f(x) | real x | f=(x*x) | RETURN | END"},
      {"block data", k90, "block data init { } block = 1; blockdata { }",
       "blockdata init | END blockdata init | block=1 | blockdata | END blockdata"},
      {"insertion", k77, "program p { } subroutine s { return; }",
       "program p | END | subroutine s | implicit none | RETURN | END", "@m[s] TOP implicit none"},
      {"the unit's name", k77, "subroutine s { if (a) x = $ROUTINE; }",
       "subroutine s | IF(a)THEN | x='s' | ENDIF | END"},
      {"a header in Fortran", k77, "SUBROUTINE s; { x=1; }", "SUBROUTINE s | x=1 | END"},
      {"a block in a statement outside all units", k77, "if (a) { { x=1; } }",
       "IF(a)THEN | x=1 | ENDIF"},
  });
}

// Both bounds are inclusive, and the step need not hit the last one: from 3 down to 0 by -2 gives
// 3 and 1. Bounds that already lie the wrong way round give nothing. A step of 0 is tried with
// equal bounds, where the body appears once.
TEST(RatforTranslation, Unrolling) {
  // At the limits the end must be noticed without overflow: after 2147483646 a step of 2 would
  // pass 2147483647, the largest 32-bit integer. The loop variable hides a macro of the same name
  // only inside the body, so the last x=k gives 7 again. In C, y-k with k = -1 needs the blank in
  // "y- -1", because "--" would be another operator.
  check({
      {"upwards", k77, "$UNROLL(k, 1, 3, 1) {a(k) = 0;}", "a(1)=0 | a(2)=0 | a(3)=0"},
      {"downwards", k77, "_UNROLL(k, 3, 0, -2) {a(k) = 0;}", "a(3)=0 | a(1)=0"},
      {"never", k77, "$DO(k, 2, 1) {a(k) = 0;} x=k;", "x=k"},
      {"once, with step 0", k77, "$DO(k, 2, 2, 0) {a(k) = 0;}", "a(2)=0"},
      {"inside an expression", k77, "if (b) x = 0 $DO(k, 1, 2)(+a(k)); y=1;",
       "IF(b)THEN | x=0+a(1)+a(2) | ENDIF | y=1"},
      {"nested", k77, "$DO(i, 1, 2) {$DO(j, i, 2) {a(i,j) = $EVAL(i*j);}}",
       "a(1,1)=1 | a(1,2)=2 | a(2,2)=4"},
      {"inside a saved text", k90, "switch (i) { case 1: $DO(k, 1, 2) {x = $EVAL(k*2);} }",
       "SELECT CASE(i) | CASE(1) | x=2 | x=4 | END SELECT"},
      {"at the limits of the integers", k77,
       "$DO(k, 2147483644, 2147483647, 2) {x=k;} $DO(k, -2147483647, -2147483647-1, -2) {x=k;}",
       "x=2147483644 | x=2147483646 | x=-2147483647"},
      {"the variable hides a macro", k77, "$DO(k, 1, 1) {x=k;} $UNROLL(k, 2, 2, 1) {x=k;} x=k;",
       "x=1 | x=2 | x=7", "@m k 7"},
      {"inside a macro", k77, "M(2)", "a(0)=x | a(1)=y",
       "@m M(n) $DO(k, 1, n) {a($EVAL(k-1)) = $IF(k == 1, x, y);}"},
      {"hiding a macro inside a macro", k77, "M", "x=1 | x=2 | x=7",
       "@m k 7\n@m M $UNROLL(k, 1, 2, 1) {x=k;} x=k;"},
      {"a body that need not wait is expanded in its turn", k77, "M", "a(1)=5",
       "@m N 5\n@m M $DO(k, 1, 1) {a(k) = N;} $INCR(N)"},
      {"in C", "-c", "$DO(k, -1, 0) {if (x) { y-k; }}", "if(x){y- -1;}if(x){y-0;}"},
      {"in Fortran", "-n", "      $DO(k, 1, 2)\n      {\n      a(k) = 0\n      }\n",
       "a(1)=0 | a(2)=0"},
  });
}

// Comment lines cannot carry a label. When the echo of until falls between a next and its target,
// label 90001 has to wait for the IF behind the comment.
TEST(RatforTranslation, EchoComments) {
  // The letters after "-rk" name echoes to leave out, so "-rkn" silences next but not repeat or
  // until. Those after "-rK" name the ones to keep: with "ct" the case and the default are echoed,
  // and the switch is not.
  check({
      {"for", "-r", "for (i=0; i<n; i++) x=1;",
       "CONTINUE | C --- \"for(i=0;i<n;i++)\" --- | i=0 | 90000 IF(i.LT.n)THEN | x=1 | "
       "C --- Reinitialization of \"for(i=0;i<n;i++)\" --- | i=i+1 | GOTO 90000 | ENDIF"},
      {"the label of next waits for its statement", "-r -rkn", "repeat next; until (a);",
       "CONTINUE | C --- \"repeat\" --- | 90000 CONTINUE | GOTO 90001 | C --- \"until(a)\" --- | "
       "90001 IF(.NOT.(a))GOTO 90000"},
      {"only the listed ones", "-r -rKct", "switch (i) { case 1: default: x=1; }",
       "GOTO(90002),(i)-(0) | GOTO 90001 | C --- \"case 1:\" --- | 90002 CONTINUE | "
       "C --- \"default:\" --- | 90001 CONTINUE | x=1"},
  });
}

// Constructs are recognised after macro expansion, so a macro may supply the while or a single
// brace. A name protected by "@!" has to stay unexpanded even when the text is stored and read
// again: "@!N < N" must give N.LT.3, not 3.LT.3.
TEST(RatforTranslation, TheRestOfTheExtractorInsideConstructs) {
  // $OUTPUT_LINE counts the lines really written, including the empty ones that flattened() hides.
  // That is why the print in the fourth visible line shows 5, and the one after ENDIF shows 7.
  // Running the row proves that the numbers are also valid Fortran.
  check({
      {"macros make constructs", k77, "FOREVER(i) BEGIN x=@!N; END_",
       "90000 IF(i.LT.3)THEN | x=N | GOTO 90000 | ENDIF",
       "@m N 3\n@m FOREVER(v) while (v < N)\n@m BEGIN {\n@m END_ }"},
      {"protection lasts through saving", k77, "while (@!N < N) x=1;",
       "90000 IF(N.LT.3)THEN | x=1 | GOTO 90000 | ENDIF", "@m N 3"},
      {"kept comments after keywords", "-r9 -rk -v",
       "subroutine /*a*/ s /*b*/ (x) { while /*c*/ (x) if\n\n/*d*/ (y) break /*e*/; }",
       "!*a | subroutine s(x) | !*b | !*c | DO WHILE(x) | !*d | IF(y)THEN | EXIT | !*e | ENDIF | "
       "END DO | END subroutine s"},
      {"commands are dropped", k77, "if (a) {\n@o other.f\nx=1; @c\n}", "IF(a)THEN | x=1 | ENDIF"},
      {"a unit over sections that each choose Ratfor", "-n -rk",
       "@r\nprogram p {\n@ \n@a\n@r\nif (a) x=1; }", "program p | IF(a)THEN | x=1 | ENDIF | END"},
      {"truncation spares Fortran's words", "-r -rk -tr=3", "repeat total=1;",
       "90000 CONTINUE | tot=1 | GOTO 90000"},
      {"-q leaves the keywords", "-r -q", "while (a) { if (b) break; }", "while(a){if(b)break;}"},
      {"the number of the output line", "-r -rk",
       "program p { i = 1; if (i > 0) print *, $OUTPUT_LINE; print *, $OUTPUT_LINE; }",
       "program p | i=1 | IF(i.GT.0)THEN | print*,5 | ENDIF | print*,7 | END", "", "5 7"},
      {"the number of the output line, in a file that Fortran began", "-n -rk --#",
       "      a = 1\n      b = 2\n@ @a\n@r\nd = $OUTPUT_LINE;",
       "C* 1: * | *line 4 \"t.duv\" | a=1 | b=2 | C* :1 * | C* 2: * | *line 7 \"t.duv\" | "
       "C* 2: * | *line 7 \"t.duv\" | d=12 | C* :2 *"},
  });
}

// translate() reads back a single file, so this test sets up its own folder. The if is still
// waiting for a possible else when "@o" switches the output.
TEST(RatforTranslation, LookingForElseStopsAtTheNextFile) {
  const Scratch folder(Files{{"t.duv", "@r\n@ \n@a\nif (a) x=1;\n@o other.f\ny=2;\n"}});
  folder.output_of({"mavogen", "t", "-Tv", "-#", "-rk"});
  // The ENDIF has to reach t.f before the switch; written any later, it would land in other.f and
  // leave both files broken.
  EXPECT_EQ(flattened(folder.read("t.f")), "IF(a)THEN | x=1 | ENDIF");
  EXPECT_EQ(flattened(folder.read("other.f")), "y=2");
}

}  // namespace
}  // namespace mavo::test
