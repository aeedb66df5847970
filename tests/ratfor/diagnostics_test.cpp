// What the translator says about bad input, and what it makes of it.

#include <string>

#include "ratfor/ratfor_support.hpp"

namespace mavo::test {
namespace {

// One row of a table for `check`. `message` need only be a part of what is said, but `fortran` is
// the whole code that must remain. A row that changes `options` and does not care about the code
// has to write nullptr in the third place, as the one for "type" does. The members are bare
// pointers, so the texts must outlive the row.
struct Mistake {
  const char* ratfor;
  const char* message;
  const char* fortran = nullptr;  // Flattened and without comments; null if it does not matter.
  const char* options = "-r -rk";
};

// The comment lines of the output joined up again, and its other lines.
struct Separated {
  // `comments` has no line ends, so that a message which was broken over several lines is found by
  // a single search. `code` keeps its line ends.
  std::string comments, code;
};

// The first character alone decides what a line is: 'C' or '!' makes it a comment, and everything
// else is code.
Separated separate(std::string_view fortran) {
  Separated result;
  for (std::string line : split_lines(fortran)) {
    if (!line.starts_with('C') && !line.starts_with('!')) {
      result.code += line + '\n';
      continue;
    }
    // A '&' at the end of a comment line would otherwise stand in the middle of the joined
    // message.
    if (line.ends_with('&')) line.pop_back();
    // Drops the comment sign and the character after it. The line must still have two characters
    // here, since `substr` throws for a start beyond the end.
    result.comments += line.substr(2);
  }
  return result;
}

// Every row must end with status 1, even if its message is a mere warning, and must show the
// message twice: on the console and in a comment of the Fortran. A message that goes to the
// console alone cannot be tested here.
void check(const std::vector<Mistake>& mistakes) {
  for (const Mistake& mistake : mistakes) {
    SCOPED_TRACE(mistake.ratfor);
    const Translation translation = translate(mistake.ratfor, mistake.options);
    const auto [comments, code] = separate(translation.fortran);
    EXPECT_EQ(translation.status, 1);
    EXPECT_THAT(translation.console, HasSubstr(mistake.message));
    EXPECT_THAT(comments, HasSubstr(mistake.message));
    // The code is compared as a whole, so a row that gives it also rules out stray statements left
    // by the recovery.
    if (mistake.fortran != nullptr) {
      EXPECT_EQ(flattened(code), mistake.fortran);
    }
  }
}

// The numbers count lines of the Fortran, not of the Ratfor, which is all on one line here: the
// subroutine begins at 2, the loop at 4, and "then" is met at 6.
TEST(RatforDiagnostics, NameTheOutputLineAndTheOpenConstructs) {
  EXPECT_THAT(translate("x=1; subroutine sub { while (a) { y=1; then z=1; } }", "-r -rk").console,
              HasSubstr("\nRATFOR WARNING (Output l. 6 in out.f):  Unexpected keyword \"then\" "
                        "ignored.  Expanding \"while\" (loop level 1) beginning at output line 4.  "
                        "In \"subroutine sub\" beginning at line 2.\n"));
  EXPECT_THAT(translate("x=1;\ny = $U(c);", "-r -rk").console,
              HasSubstr("must be a quoted string.  (Output l. 2 in out.f; near input"));
}

// Only the keyword is dropped, and what followed it is translated as if it stood alone: "until
// (a);" leaves "(a)", and "break x;" leaves "x". A brace or a $DO between a switch and its case is
// enough to misplace the case.
TEST(RatforDiagnostics, MisplacedKeywords) {
  check({
      {"else x=1;", "Unexpected keyword \"else\" ignored", "x=1"},
      {"x=1; until (a);", "Unexpected keyword \"until\" ignored", "x=1 | (a)"},
      {"endwhere;", "Unexpected keyword \"endwhere\" ignored", "", "-r9"},
      {"break x;", "\"break\" must appear inside loop or \"switch\"; command ignored", "x"},
      {"switch (i) { default: next; }", "\"next\" must appear inside loop; command ignored"},
      {"case 1: x=1;", "Misplaced keyword: \"case\" must be used only inside \"switch\""},
      {"switch (i) { case 1: { default: x=1; } }", "\"default\" must be used only inside"},
      {"switch (i) { $DO(k,1,2) { case k: x=k; } }", "\"case\" must be used only inside"},
      {"subroutine s { return 1; }", "Can't return value from program or subroutine",
       "subroutine s | RETURN | END"},
      {"function (x) { }", "Expected identifier after \"function\"", "function(x) | END"},
      {"type { real x; };", "Expected identifier after \"type\"", nullptr, "-r9"},
  });
}

// These rows fix the repair as well as the message. In "if (a) { x=f(g(1 }" two parentheses are
// open when the '}' comes, so two are inserted before it, and the block still closes properly:
// x=f(g(1)), then ENDIF.
TEST(RatforDiagnostics, Delimiters) {
  check({
      {"x=1; }", "Spurious '}' ignored", "x=1"},
      {"if (a}) x=1;", "Ignored '}' not matched with '{'", "IF(a)THEN | x=1 | ENDIF"},
      {"if (a)) x=1;", "Ignored ')' not matched with '('", "IF(a)THEN | x=1 | ENDIF"},
      {"if (a) { x=f(g(1 }", "Inserted 2 ')' to balance '(' at '{' level 1",
       "IF(a)THEN | x=f(g(1)) | ENDIF"},
      {"if (a; b) x=1;", "Spurious semicolon"},
      {"if x=1;", "Missing opening delimiter '('; text not copied", "IF THEN | x=1 | ENDIF"},
      {"do i=1,2 { break }", "Inserted ';' after \"break\""},
      {"if (a) { x=1 }", "Supplied missing ';' before delimiter '}'", nullptr, "-r -?"},
      {"switch (i) default x=1; }", "Inserted '{'", "GOTO 90001 | 90001 CONTINUE | x=1"},
      {"subroutine s x=1; }", "Inserted '{'", "subroutine s | x=1 | END"},
      {"module m { contains }", "Inserted ':' after \"module\"", nullptr, "-r9"},
      {"program p { if (a) { x=1; subroutine s { }",
       "Inserted missing '}' at beginning of function",
       "program p | IF(a)THEN | x=1 | ENDIF | END | subroutine s | END"},
      {"program p { while (a subroutine s { }", "Inserted missing ')' at beginning of function"},
  });
}

// The case value 2.7 becomes 2, which the Fortran shows: a computed GOTO takes its first label
// when the index is 1, and (i)-(1) is 1 for i = 2. With any other index it goes on to the next
// statement, GOTO 90000, which leaves the switch.
TEST(RatforDiagnostics, CasesAndLabels) {
  check({
      {"switch (i) { case 1: case 2: case 1: }", "Duplicate case value in switch"},
      {"switch (i) { default: default: }", "Only one default allowed per switch"},
      {"switch (i) { case 2.7: x=1; }", "Case value 2.70000 of type double truncated to int",
       "GOTO(90001),(i)-(1) | GOTO 90000 | 90001 CONTINUE | x=1 | 90000 CONTINUE"},
      {"while (a) break;", "Automatic statement number out of bounds; 99999 assumed", nullptr,
       "-r -:99999"},
  });
}

// Beyond the largest every label is the largest, and each is told of once, where it first stands.
TEST(RatforDiagnostics, LabelsBeyondTheLargestAreToldOfOnceEach) {
  // The number is that of the warnings expected. The "while" has two places to jump to, its top
  // and the place behind it; the "repeat" has a third, its test. In both rows one warning fewer
  // than that is due.
  const std::pair<const char*, int> kCases[] = {
      {"while (a) break;", 1},
      {"repeat { if (a) break; next; } until (b);", 2},
  };
  for (const auto& [ratfor, labels] : kCases) {
    SCOPED_TRACE(ratfor);
    const Translation translation = translate(ratfor, "-r -rk -:99999");
    const std::string_view warning = "Automatic statement number out of bounds";
    // Counting, rather than searching, catches a warning that is repeated at each jump to the same
    // label.
    EXPECT_EQ(count_of(translation.console, warning), labels) << translation.console;
    EXPECT_EQ(count_of(separate(translation.fortran).comments, warning), labels);
  }
}

// Each input breaks off at another stage: in a condition, a block, a switch, the head of a loop,
// before a body and within one. The message must tell what was being looked for, and the run must
// still end in an orderly way with status 1.
TEST(RatforDiagnostics, OutputEndsInsideAConstruct) {
  check({
      {"x=1; if (a x",
       "Output ended while scanning for ')'.  Scan began with delimiter '(' at line 2"},
      {"program p { x=1;", "Output ended while scanning for '}'"},
      {"switch (i) { case 1: x=1;", "Output ended while scanning for '}'"},
      {"for (i=1; i<2", "Output ended while scanning from line 1 for delimiter"},
      {"while (a)", "Output ended while skipping newlines"},
      {"while (a) x=1", "Output ended during scan of simple statement"},
  });
}

// The expected code is the translation of the same subroutine without the aborted piece. Equality
// is strict: a statement number used up by the piece would shift the later labels, and a loop left
// open by it would catch the "next" or "break" that follows.
TEST(RatforDiagnostics, AnAbortedConstructLeavesNoTrace) {
  const std::string before = "subroutine s { do i=1,2 { ";
  const std::string after = " while (b) next; break; } }";
  const std::string unharmed = flattened(translate(before + after, "-r -rk").fortran);
  const Mistake kAborted[] = {
      {"while x;", "Was expecting '(', not 'x', after \"while\"; expansion aborted"},
      {"for {}", "Was expecting '(', not '{', after \"for\""},
      {"switch 1;", "Was expecting '(', not '1', after \"switch\""},
      {"$UNROLL;", "Was expecting '(', not ';', after \"$DO\""},
      {"$UNROLL(1,", "Expected identifier for first argument of $DO; expansion aborted"},
      {"$DO(k,1,2);", "Was expecting '{' or '(', not ';', after $DO(); expansion aborted"},
      {"$DO(k,1,2,0) {x=k;}", "Step of $DO is 0"},
  };
  // The joined string is a temporary, but it lives until the full expression ends, thus until
  // `check` has returned; the pointer in the row stays valid for that long. Storing the row in a
  // variable first would leave it dangling.
  for (const Mistake& aborted : kAborted)
    check({{(before + aborted.ratfor + after).c_str(), aborted.message, unharmed.c_str()}});
}

// It takes 21 nested ifs to outgrow the table of constructs, but only 20 loops to outgrow that of
// loops and switches. Such a run ends at once, so only the status and the console are examined,
// not the Fortran, and `check` does not fit.
TEST(RatforDiagnostics, FullTablesEndTheRun) {
  const std::pair<std::string, const char*> kTooMuch[] = {
      {repeat("if (a)\n", 21) + "x=1;",
       "Too many nested constructs: current number is 20, absolute max is 255.  "
       "Use command-line option \"-ylb...\""},
      {repeat("while (a)\n", 20) + "x=1;",
       "Too many nested loops and switches: current number is 20, absolute max is 255.  "
       "Use command-line option \"-ylb...\""},
      {"while (" + repeat("a+\n", 700) + "b) x=1;", "\"-ycg...\""},
  };
  for (const auto& [code, message] : kTooMuch) {
    const Translation translation = translate(code, "-r");
    EXPECT_EQ(translation.status, 1);
    EXPECT_THAT(translation.console, HasSubstr("CAPACITY EXCEEDED"));
    EXPECT_THAT(translation.console, HasSubstr(message));
  }
}

}  // namespace
}  // namespace mavo::test
