// The built-in functions and predefined macros that do not compute.

#include "extractor/macros/expansion.hpp"

namespace mavo::test {
namespace {

TEST(BuiltIns, Decide) {
  const MacroCase rows[] = {
      {"only one branch is expanded", "@m* R R", "$IF(2>1,a,R),$IF(0,R,b)", "a,b"},
      {"same expansion", "@m N a+1", "$IFELSE(N,a + 1,y,n),$IFELSE(N,a+2,y,n)", "y,n"},
      {"cases", "", "$IFCASE(0,a,b,z),$IFCASE(1,a,b,z),$IFCASE(2,a,b,z),$IFCASE(-1,a,z)",
       "a,b,z,z"},
      {"defined", "@m N", "$IFDEF(N,y,n),$IFDEF($IF,y,n),$IFNDEF(x,y,n)", "y,n,y"},
      {"assertion", "", "a $ASSERT(1)b", "a b"},
      {"no name", "", "[$IFDEF(1,y,n)]", "[]", "$IFDEF or $IFNDEF must be a macro"},
      {"extra argument", "", "$IF(1,a,b,c)", "a", "$IF should be called with 3 argument(s), not 4"},
      {"user error", "", "$ERROR(\"trop élevé\")", "trop élevé", "!USER ERROR:  \"trop élevé\"."},
  };
  expect_expansions("@c", rows);
}

TEST(BuiltIns, Define) {
  const MacroCase rows[] = {
      {"and undefine", "", "$M(N=5)N,$UNDEF(N)N", "5,N"},
      {"with parameters", "", "$DEFINE(F(x) x+x)F(2)", "2+2"},
      {"for the next scan", "@m F N,$M(N=5)", "$STRING(F)", R"("5,")"},
      {"counters", "@m N 1", "$INCR(N)N,$INCR(N,5)N,_DECR(N,9)N", "2,7,-2"},
      {"parameter counts", "@m F(a,b,...)", "$NARGS(F),$NARGS($IFELSE)", "2,4"},
      {"predefined macros give way", "@m $EVAL(x) e(x)", "$POW(2,3)", "e((2)^^(3))"},
      {"no macro", "", "$NARGS(x)", "-1", "! Argument of $NARGS is not a DUV macro"},
      {"no name", "", "$UNDEF(1)", "", "! $UNDEF(...) flushed"},
  };
  expect_expansions("@c", rows);
}

TEST(BuiltIns, ShowDefinitions) {
  const Extraction run = extract_macros("@c", {.definitions = "@m F(a,b,...) a+b c",
                                               .code = "$DUMPDEF(F(1,2),x)$XX(0)$DUMPDEF($IF)"});
  EXPECT_THAT(run.console, HasSubstr("\nF($0,$1,...) = $0+$1 c\nF(1,2) = 1+2 c\n"
                                     "\nNOT DUV MACRO:  x\n"
                                     "$IF($0,$1,$2) = <built-in>\n"));
  EXPECT_EQ(run.output, "");
}

TEST(BuiltIns, WorkOnStringsInC) {
  const MacroCase rows[] = {
      {"string", "@m N 1,2", "$STRING(N)", R"("1,2")"},
      {"length", "", R"(return $LEN(abc),$LEN("é"))", "return 3,2"},
      {"verbatim", "", R"($P $VERBATIM("if  a"))", "#if  a"},
      {"unstring", "", R"($UNSTRING("p->é++"))", "p->é++"},
      {"case", "", R"($U("aé"),$L("AB"))", R"("Aé","ab")"},
      {"translit", "", R"($TRANSLIT("a-b\tcé","ab\t-","xy_"))", "xy_cé"},
      {"comment", "", R"($COMMENT("a  b")x)", "/* a  b */x"},
      {"codes", "", "$A('A')", "0101", "", {"-A"}},
      {"no codes", "", "$A('A')", "'A'"},
      {"not quoted", "", "$U(a)", "a", "! Argument of _U must be a quoted string"},
      {"mixed quotes", "", R"($TRANSLIT("a",'a',"b"))", "b", "Argument 1 of $TRANSLIT doesn't"},
      {"nothing to transliterate", "", R"($$TRANSLIT(abc,"a","b")x)", "x",
       "\n! Argument 0 of $TRANSLIT must be a string.  (Output l. 2 in out; near input l. 5.) "
       "Expanding $$TRANSLIT. \n\nDone."},
      {"a set that is no string", "", R"($$TRANSLIT("abc",a,"b")x)", "abcx",
       "\n! Argument 1 of $TRANSLIT must be a string.  (Output l. 2 in out; near input l. 5.) "
       "Expanding $$TRANSLIT. \n\nDone."},
  };
  expect_expansions("@c", rows);
}

TEST(BuiltIns, WorkOnStringsInFortran) {
  const MacroCase rows[] = {
      {"only its own quotes go", "", R"(      x = $VERBATIM('a')+$VERBATIM("b"))", R"(x=a+"b")"},
      {"Hollerith count", "", "      x = $LEN(abc)Habc", "x=3Habc"},
  };
  expect_expansions("@n", rows);
  EXPECT_THAT(extract_macros("@n", {.code = "      $COMMENT('a remark')"}).output,
              ContainsRegex("^C *a remark"));
}

TEST(BuiltIns, TellWhereTheyStand) {
  const MacroCase rows[] = {
      {"module", "", "$MODULE_NAME,@<é in [0,n)@>\n@ @<é...@>=$MODULE_NAME",
       "\"unnamed\",\"é in [0,n)\""},
      {"counts", "", "@<m@>\n@ @<m@>=\n@ @<m@>=$SECTION_NUM,$SECTIONS,$MODULES", "3,3,1"},
      {"language", "@m $CPP yes", "$LANGUAGE,$LANGUAGE_NUM,$ROUTINE", "yes,1,\"\""},
  };
  expect_expansions("@c++", rows);
}

TEST(BuiltIns, WorkInAVerbatimDocument) {
  const Scratch folder(Files{{"doc.duv", "@Lv\n@ @a\n$P $POW(2,3) A\n"}});
  folder.output_of({"mavogen0", "doc", "-Tv", "-mA=it's  so"});
  EXPECT_THAT(folder.read("doc.mk"), HasSubstr("\n# 8 it's  so"));
}

// The document's line is known whether marks tell the compiler or not; a fixed-form statement
// stands at the line where it begins, though its macro call goes on to the next.
TEST(BuiltIns, KnowTheirLines) {
  for (const Words& options : {Words{}, Words{"-#"}}) {
    const Scratch folder(Files{{"doc.duv", "@c\n@ Text.\n@a at($INPUT_LINE,$OUTPUT_LINE)\n"}});
    folder.output_of(Words{"mavogen0", "doc"} + options);
    const std::string code = folder.read("doc.c");
    const int line = count_of(code.substr(0, code.find("at(")), "\n") + 1;
    EXPECT_THAT(code, HasSubstr("at(3," + std::to_string(line) + ")"));
  }
  for (const Words& options : {Words{}, Words{"-#"}}) {
    const Scratch folder(
        Files{{"doc.duv",
               "@n\n@ @m AT(x) x\n@a\n      i = 1\nc     a comment\n      j = AT(\n"
               "     & $INPUT_LINE)\n      k = $INPUT_LINE\n"}});
    folder.output_of(Words{"mavogen0", "doc", "-=doc.f"} + options);
    EXPECT_THAT(folder.read("doc.f"), AllOf(HasSubstr("j=6\n"), HasSubstr("k=8\n")));
  }
}

TEST(BuiltIns, ReadTheEnvironmentAndTheClock) {
  Scratch folder;
  folder.set_env("PLACE", R"(C:\é, "x"))");
  EXPECT_EQ(extract_macros("@c", {.code = "$GETENV(PLACE),$GETENV(UNSET)"}, folder).output,
            R"x("C:\\é, \"x\")","")x");
  EXPECT_THAT(extract_macros("@c", {.code = "$DAY,$DATE,$TIME,$VERSION"}).output,
              ContainsRegex(R"(^"[A-Z][a-z]+day","[A-Z][a-z]+ [0-9]+, [0-9]{4}",)"
                            R"("[0-9]+:[0-9]{2}","[0-9][^"]*"$)"));
}

}  // namespace
}  // namespace mavo::test
