// Calls, their arguments, rescanning and recursion; and the messages of the macro processor.

#include "extractor/macros/expansion.hpp"

namespace mavo::test {
namespace {

const std::string kPair = "@m PAIR(a,b) {a;b}\n";
const std::string kCount = "@m COUNT(...) #0\n";
const std::string kSame = "@m SAME(x) x\n";

TEST(MacroEngine, FindsArguments) {
  const MacroCase rows[] = {
      {"nested commas", kCount, "COUNT(a,(b,c),[d,e],\"f,)\")", "4"},
      {"backquotes", kSame, "SAME(`a,b`)", "a,b"},
      {"hash and comma", kSame, "SAME(a#,b)", "a,b"},
      {"an empty list is one argument", kCount, "COUNT()", "1"},
      {"no parameters, no list", "@m N f", "N(1)", "f(1)"},
      {"over several lines", kPair, "PAIR(a,\nb)", "{a;b}"},
      {"list after the outer call", kPair + "@m LATER x+PAIR", "LATER(1,2)+y", "x+{1;2}+y"},
      {"list in the enclosing text", kPair + "@m P PAIR\n@m BOTH P(1,2)", "BOTH;", "{1;2};"},
      {"a call without a list keeps the line end", kCount, "COUNT\nx", "0\nx"},
      {"and keeps what follows in order", kCount + "@m C COUNT\n@m D C*2", "D;", "0*2;"},
      {"too few", kPair, "PAIR(a)", "{a;}",
       "arguments (1) does not match number of def'n (2); missing ones assumed to be NULL"},
      {"too many", kPair, "PAIR(a,b,c)", "{a;b}", "(3) does not match number of def'n (2); extra"},
      {"stray bracket", kPair, "PAIR(a],b)", "{a];b}", "Unexpected ']' in macro argument"},
      {"never opened", kPair, "(PAIR)", "({;})", "! Missing '(' in call to macro \"PAIR\""},
      {"never closed", kPair, "PAIR(a,b", "{a;}", "! No ')' in call to macro \"PAIR\""},
  };
  expect_expansions("@c", rows);
}

TEST(MacroEngine, KeepsTheLayoutOfArgumentsInOrder) {
  const std::string macros = "@m TWICE(x) 2*x+1\n@m S(x) #x\n@m J(a,b) a##b";
  const MacroCase cpp[] = {
      {"a comment at the end", macros, "TWICE(a // c\n);", "2*a // c\n+1;", "", {"-v"}},
      {"a continued directive", macros, "\n#define A TWICE(a\\\n)", "#define A 2*a\\\n+1"},
      {"a comment in a string", macros, "S(a /* c */ b)", "\"a b\"", "", {"-v"}},
  };
  expect_expansions("@c++", cpp);

  const MacroCase free_form[] = {
      {"continued at the end", macros, "y = TWICE(a &\n)", "y=2*a&\n      +1"},
      {"in a string", macros, "y = S(a + & ! c\n ! d\n & b)", "y='a+b'", "", {"-v"}},
      {"pasted", macros, "y = J(a, &\n b)", "y=ab"},
  };
  expect_expansions("@n9[-n& -n!]", free_form);
}

TEST(MacroEngine, Rescans) {
  const MacroCase rows[] = {
      {"results and arguments", "@m SQ(x) x*x\n@m N M\n@m M 3", "SQ(SQ(N))", "3*3*3*3"},
      {"own name", "@m size unsigned size", "size x;", "unsigned size x;"},
      {"each other's names", "@m A B+1\n@m B A+2", "A;B;", "A+2+1;B+1+2;"},
      {"recursive", "@m* F(n) $IF(n>1,n*F($EVAL(n-1)),1)", "F(4)", "4*3*2*1"},
      {"defined", "@m N 1", "$STRING(defined(N)+defined N+N)", "\"defined(N)+defined N+1\""},
      {"not to be expanded", kSame + "@m N 1", "SAME(@!N+N)", "N+1"},
      {"adjacent strings", "@m S(x) \"<\" #x \">\"", "S(a)", "\"<a>\""},
      {"but no escape grows", kSame, R"(SAME("\x4" "1" "\0" "1" "\033" "1"))",
       R"("\x4""1\0""1\0331")"},
      {"bytes above 127", kSame, "SAME(\"é,\xFF\")", "\"é,\xFF\""},
      {"a module inside an expansion", kSame + "@m N 7",
       "SAME(a+@<m@>+b+c+d)\n@ @<m@>=SAME(N*N*N*N*N)", "a+7*7*7*7*7+b+c+d"},
      {"option -m", "", "N", "5", "", {"-mN=5"}},
      {"option -u", "", "$P", "$P", "", {"-u$P"}},
      {"defined, misused", kSame, "SAME(defined 1)", "defined", "! Invalid token after `defined'"},
  };
  expect_expansions("@c", rows);
}

TEST(MacroEngine, KeepsMarksOfLateSectionsWhole) {
  // The mark of section 297 ends in the byte of ')'.
  const Extraction run =
      extract_macros("@c", {.definitions = repeat("@ \n", 296) + kPair, .code = "PAIR(a @c\n,b)"});
  EXPECT_THAT(run.console, HasSubstr("No errors were found."));
  EXPECT_THAT(run.output, EndsWith(";b}"));
}

TEST(MacroEngine, StopsAtItsLimits) {
  const std::string long_call = "SAME(" + repeat("a+b+c+d+\n", 200) + "a)";
  // Sixteen macros with names of 130 letters, each calling the next: a short message, and a long
  // list of what is being expanded.
  std::string long_chain;
  for (char letter = 'a'; letter < 'q'; ++letter) {
    const std::string next = letter < 'p' ? std::string(130, static_cast<char>(letter + 1))
                                          : "$$TRANSLIT(x,\"a\",\"a\")";
    long_chain += "@m " + std::string(130, letter) + ' ' + next + '\n';
  }
  const MacroCase rows[] = {
      {"endless recursion", "@m* R R", "R", "", "! Macro outer recursion depth exceeded"},
      {"endless rescanning", "@m R `R`", "R", "", "! Macro buffer full"},
      {"a small buffer", kSame, long_call, "", "current number is 5000", {"-ymb5000"}},
      {"too many arguments", kCount, "COUNT(" + repeat("a,", 20) + "a)", "",
       "Too many arguments to macro \"COUNT\""},
      {"assertion", "@m N 2", "$ASSERT(N == 1)", "", "! $ASSERT(N==1) failed"},
      {"a long message", "", "$ERROR($STRING(" + repeat("e\n", 1000) + "))", "",
       "!! Sorry, CAPACITY EXCEEDED:  temp contents too long."},
      {"a long chain", long_chain, std::string(130, 'a'), "",
       "!! Sorry, CAPACITY EXCEEDED:  temp contents too long."},
  };
  for (const MacroCase& row : rows) {
    SCOPED_TRACE(row.name);
    const Extraction run = extract_macros("@c", row);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.console, HasSubstr(row.message));
  }
  EXPECT_EQ(extract_macros("@c", {.definitions = kSame, .code = long_call}).status, 0);

  // What the usual buffer cannot hold, an enlarged one can.
  const std::string longer_call = "SAME(" + repeat("a+b+c+d+\n", 1500) + "a)";
  const Extraction usual = extract_macros("@c", {.definitions = kSame, .code = longer_call});
  EXPECT_THAT(usual.console, HasSubstr("current number is 50000"));
  const Extraction enlarged =
      extract_macros("@c", {.definitions = kSame, .code = longer_call, .options = {"-ymb65536"}});
  EXPECT_EQ(enlarged.status, 0) << enlarged.console;
  EXPECT_EQ(count_of(enlarged.output, "a+b+c+d+"), 1500);
}

TEST(MacroEngine, MessagesGivePlaceAndChain) {
  const Scratch folder(
      Files{{"doc.duv", "@c\n@ @m A B\n@m B C\n@m C #&nothing\n@#if 1/0\n@#endif\n@a\nA\n"}});
  const Result result = folder.run({"mavogen0", "doc", "-B"});
  EXPECT_EQ(result.status, 0);
  EXPECT_THAT(result.console, HasSubstr("IS ZERO.  (Input l. 5 in doc.duv.) \n"));
  EXPECT_THAT(result.console,
              ContainsRegex("\n! Internal function name \"nothing\" not defined\\.  \\(Output l\\. "
                            "[0-9]+ in doc\\.c; near input l\\. 8\\.\\) Expanding A, B, C\\. \n"));
  EXPECT_THAT(folder.read("doc.c"), HasSubstr("Expanding A, B, C. \""));
  EXPECT_EQ(folder.run({"gcc", "-fsyntax-only", "doc.c"}).status, 0);
}

}  // namespace
}  // namespace mavo::test
