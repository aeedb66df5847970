// The reduction loop: math mode, what is left over, languages, traces and the loop guard.

#include "formatter/grammar/layout.hpp"

namespace mavo::test::grammar {
namespace {

struct TexCase {
  std::string_view name;
  std::string_view options;
  std::string_view code;
  std::string_view tex;
};

// Each expected text is a fragment of the output. `a + ) b` cannot reduce to one scrap, so its
// four pieces are set one after another, the plus in math of its own. After `@$` math is open
// already, and no piece may shift it again.
const TexCase kTex[] = {
    {"math mode is left for layout", "-c", "if (a) b = 1;",
     "${}\\&{if}\\,(\\|a)$\\1\\6\n${}\\|b=\\QO{1};$\\2"},
    {"leftovers stand side by side", "-c", "a + ) b", R"( \|a $+$ ) \|b)"},
    {"inside the author's math", "-c", "@$a + ) b", R"($  \|a + )  $\|b)"},
    {"lines of TeX code lose their semicolons", "-Lx", "a\nb", "$\\.{a}$\\6\n${}\\.{b}{}$"},
};

TEST(Engine, JoinsScraps) {
  for (const TexCase& c : kTex)
    EXPECT_THAT(format_code(c.options, c.code).tex, HasSubstr(c.tex)) << c.name;
}

TEST(Engine, ReportsLeftoversOnlyWhenAsked) {
  EXPECT_THAT(format_code("-c", "a + ) b").run.console, HasSubstr("No errors were found."));
  // The same code, now with -1: the lone `)` keeps the four scraps apart, and they are listed by
  // kind. This is a warning, hence status 0.
  const Result run = format_code("-c -1", "a + ) b").run;
  EXPECT_THAT(run.console,
              HasSubstr("\nIrreducible scrap sequence in module 1: expr unorbinop ) expr"));
  EXPECT_THAT(run.console, HasSubstr("Did you see the warning"));
  EXPECT_EQ(run.status, 0);
}

TEST(Engine, TracesEachRule) {
  const Result run = format_document("-c -2", "@ See |ab + 1| here.\n").run;
  // The raw string begins with a newline and runs over several lines, so the heading and the steps
  // must follow one another with nothing in between.
  EXPECT_THAT(run.console, HasSubstr(R"(
Tracing after l. 1 (language = C):  @ See |ab + 1|
 3000: *-ignore- +expr+ ignore... =="\\{ab}" "[cancel]"
    0: *-ignore- +expr+ -ignore- =="\\{ab}" "}"
    0: *-ignore- +expr- =="\QCD{" "\\{ab}"
)"));
}

TEST(Engine, SwitchesRulesWithTheLanguage) {
  // With -1 a leftover in either part would be reported, so the message below covers both the C
  // statement and the Fortran block behind `@n`, each under its own rules.
  const Typeset result =
      format_code("-c -1", "x;\n@n\n      if (a) then\n      y = 1\n      endif");
  EXPECT_THAT(result.run.console, HasSubstr("No errors were found."));
  EXPECT_THAT(page_of(result.tex), EndsWith("if\\,(a) then\n  y=1\nendif"));
}

TEST(Engine, OneRuleMayApplyAnyNumberOfTimes) {
  // The 600 elements are taken in by the same rules again and again. The guard against endless
  // loops must not mistake such repetition, which makes the sequence shorter, for going in
  // circles.
  const Typeset result = format_code("-c -1", "int a[] = {" + repeat("1,\n", 600) + "};");
  EXPECT_THAT(result.run.console, HasSubstr("No errors were found."));
  EXPECT_EQ(count_of(result.tex, "\\QO{1}"), 600);
}

// Option -1 is left out, since this code need not reduce. What counts is that the loop ends with
// status 0 and that `last`, which stands behind the troublesome part, still reaches the output.
TEST(Engine, CodeThatSendsTheWindowInCirclesIsSetAsItStands) {
  const std::pair<std::string_view, std::string_view> kCode[] = {
      {"-c++", "std::map<int, int> last;"}, {"-c", "int f(CONST char *a, int last);"}};
  for (const auto& [language, code] : kCode) {
    const Typeset result = format_code(language, code);
    EXPECT_EQ(result.run.status, 0) << result.run;
    EXPECT_THAT(result.tex, HasSubstr("{last}"));
  }
}

TEST(Engine, FullTablesEndTheRun) {
  // Each option shrinks one table, and 600 statements of two tokens, 1200 in all, are more than it
  // holds. Unlike leftovers, a full table is fatal, hence status 1.
  const std::pair<std::string_view, std::string_view> kTables[] = {{"-ytw1000", "Too many tokens"},
                                                                   {"-yx500", "Too many texts"},
                                                                   {"-ys1000", "Too many scraps"}};
  for (const auto& [option, message] : kTables) {
    const Result run = format_code("-c " + std::string(option), repeat("a;\n", 600)).run;
    EXPECT_THAT(run.console, HasSubstr(message));
    EXPECT_EQ(run.status, 1);
  }
}

}  // namespace
}  // namespace mavo::test::grammar
