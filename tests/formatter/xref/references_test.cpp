// What the first pass learns, seen in the index and in the look of the names.

#include "formatter/write/document.hpp"

namespace mavo::test::write {
namespace {

// The index entries, one after another.
std::string entries_of(std::string_view index) {
  // Only lines that begin with `\:` are kept, which drops the frame and the gaps between groups.
  // They are joined with nothing in between: `\:\\{ab}, 1.` adds `\\{ab}, 1.`.
  std::string entries;
  for (const std::string& line : split_lines(index)) {
    if (line.starts_with("\\:")) entries += line.substr(2);
  }
  return entries;
}

struct IndexCase {
  std::string_view name;
  std::string_view options;
  std::string_view document;
  std::string_view entries;
};

// The entries are compared as a whole, so a name that should not be in the index fails a case just
// as a lost one does.
void expect_entries(std::span<const IndexCase> cases, const Files& others = {}) {
  for (const IndexCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Formatted result = format(c.options, c.document, others);
    EXPECT_EQ(result.run.status, 0) << result.run;
    EXPECT_EQ(entries_of(result.index), c.entries);
  }
}

// A section gives a name one reference, and a definition wins over a use: `|ab @_ab|` yields
// `\[2]` alone. One-letter and reserved words need a mark to be listed, `@+` for a use or `@_` for
// a definition. Words in comments don't count, but code between bars there does, and the
// apostrophe of `it's` must not open a constant that hides what follows.
TEST(References, WhatIsIndexed) {
  // A meta comment also hides the rest of the line on which it ends, so `cd` is not listed. In the
  // case after it, `@@)` is an escaped `@` and `@%` hides the first real `@)`, which moves the end
  // to the next line. In FORTRAN a keyword or intrinsic turns into a plain name behind `%` or once
  // it is declared, as `print`, `sum` and `stop` do. In TeX code only control words are listed,
  // and verbatim code lists nothing.
  const IndexCase cases[] = {
      {"entries before any code", "-c", "@ @^ab@> @.cd@> @9ef@> @^@>\n",
       R"({ab}, 1.\.{cd}, 1.\9{ef}, 1.)"},
      {"one reference a section", "-c", "@ |ab ab|\n@ |ab @_ab|\n@ @_|ab ab|\n",
       R"(\\{ab}, 1, \[2], \[3].)"},
      {"short and reserved words", "-c", "@ |a @+b @_c if @_while|\n",
       R"(\|b, 1.\|c, \[1].\&{while}, \[1].)"},
      {"a later definition stays in order", "-c", "@ |@+a|\n@ @a int a;\n", R"(\|a, 1, \[2].)"},
      {"never indexed", "-c", "@ |ab @-ab cd|\n", R"(\\{cd}, 1.)"},
      {"marked as defined", "-c", "@ @a @[return ab;\n", R"(\\{ab}\QIN0{0}, 1.\&{return}, \[1].)"},
      {"code in comments only", "-c", "@ @a /* ab |cd| it's */\n", R"(\\{cd}, 1.)"},
      {"a module in a comment", "-c", "@ @a /* |@<M@>| it's */\n", ""},
      {"meta comment", "-c", "@ @a\n@(\nab it's\n@) cd\nef;\n", R"(\\{ef}, 1.)"},
      {"that ends within a line", "-c", "@ @a @( ab @@) @% @)\n ab @)\nef;\n", R"(\\{ef}, 1.)"},
      {"FORMAT", "-n", "@ @a\n      format(ab)\n      x=cd\n", R"(\\{cd}, 1.)"},
      {"components", "-n9 -n&", "@ @a\nprint *, json%print\n", R"(\\{json}, 1.\\{print}, 1.)"},
      {"the component of an intrinsic", "-n9 -n&", "@ @a\nab = cd%sum\n",
       R"(\\{ab}, 1.\\{cd}, 1.\\{sum}, 1.)"},
      {"declared names", "-n9 -n&",
       "@ @a\ntype pt\nreal :: stop\nend type pt\nsubroutine sb\ninteger :: print, ab\n",
       R"(\\{ab}, \[1].\\{print}, \[1].\\{pt}, \[1].\\{sb}, \[1].\\{stop}, \[1].)"},
      {"TeX code", "-Lx", "@ @a\n\\ab cd % \\ef\n", R"(\.{\\ab}, 1.)"},
      {"verbatim code", "-c", "@ @Lv |it's| @<M@>=\nab it's\n@ |cd|\n", R"(\\{cd}, 2.)"},
      {"macros", "-c", "@ @d A bc\n@m B 1\n@u C\n", R"(\|A, \[1].\|B, \[1].\\{bc}, 1.\|C, 1.)"},
      {"a first definition with a word", "-c", "@ Text.\n@#define A 1\n", R"(\|A, \[1].)"},
      {"hidden definitions", "-c -Wd", "@ @d A bc\n@<M@>=\nde;\n", R"(\\{de}, 1.)"},
      {"unnamed code left out", "-c -xu", "@ @a ab;\n@ @<M@>= cd;\n", R"(\\{cd}, 2.)"},
  };
  expect_entries(cases);
}

TEST(References, AMutedFileIsIndexedOnlyOnRequest) {
  // A muted section still takes its number. So `cd` stands in section 3, or in 2 where the file is
  // included from the limbo and its own section is the first.
  const IndexCase cases[] = {
      {"from TeX text", "-c -i", "@ Text.\n@I part\n@ |cd|\n", R"(\\{cd}, 3.)"},
      {"from code", "-c -i", "@ @a x;\n@I part\n@ |cd|\n", R"(\\{cd}, 3.)"},
      {"from the limbo", "-c -i", "@I part\n@ |cd|\n", R"(\\{cd}, 2.)"},
      {"on request", "-c -i -ix", "@ Text.\n@I part\n@ |cd|\n", R"(\\{ab}, 2.\\{cd}, 3.)"},
  };
  expect_entries(cases, {{"part", "@ |ab|\n"}});
}

TEST(References, TypesAreKnownBeforeTheyAreDeclared) {
  // `Ab` and `cd` are used in section 1 and the code comes in section 2, so `Ab` can be set as a
  // type only if an earlier pass has learned it. `cd` is the control: it must stay a plain name.
  const auto used_before = [](std::string_view code) {
    return "@ |Ab cd|\n@ @a\n" + std::string(code) + "\n";
  };
  const std::string type = R"(\&{Ab} \\{cd})";
  // The type is the name being declared, not a member, a parameter or a second declarator. After
  // an error within the typedef `Ab` still counts as a type, and an unended typedef must not
  // swallow the module heading of section 3.
  const Case cases[] = {
      {"structure", "-c", used_before("typedef struct { int cd; } Ab;"), type},
      {"first declarator only", "-c", used_before("typedef unsigned long Ab, cd;"), type},
      {"function pointer", "-c", used_before("typedef struct tag (*Ab)(int cd);"), type},
      {"comments", "-c", used_before("typedef /* it's */ int /* |cd| */ Ab;"), type},
      {"class", "-c++", used_before("struct /* it's */ {}; class Ab {};"), type},
      {"marked", "-c -f", used_before("@]Ab;"), type},
      {"format", "-c", "@ |Ab cd|\n@ @f Ab int\n", type},
      {"unended", "-c", used_before("typedef int Ab\n@ @<M@>= x;"), "\\QX3:M",
       "Module ended during typedef"},
      {"extra brace", "-c", used_before("typedef int Ab };"), type, "Extra '}' in typedef"},
      {"definition inside", "-c", used_before("typedef int @d Ab;"), type, "inside a typedef"},
      {"module heading inside", "-c", used_before("typedef int Ab @<M@>= x;"), type,
       "'=' not allowed after @<...@> inside typedef"},
  };
  expect_tex(cases);
}

TEST(References, CommandsThatChangeTheLook) {
  const std::string long_text(40, 'x');
  // In the text of `@l`, `\x41` is the character with hexadecimal code 41, `A`, and `@@` is one
  // `@`. Category 14 is TeX's comment character, so the `b` behind `!` is set as a comment. `^^a`
  // names the same character, since TeX takes 64 from the code of `a`: 97 - 64 = 33, which is `!`.
  // Category 15 is the highest, so 16 is refused.
  const Case cases[] = {
      {"limbo text", "-Lx", "@ @l \"\\\\def\\x41@@\"\n", "@l ---\n\\defA@\n"},
      {"replacement", "-c", "@ |ab|\n@W ab \\alpha\n", "$\\alpha"},
      {"replacement by its own name", "-c", "@ |ab|\n@w ab .\n", R"(\\{\ab})"},
      {"long replacement", "-c", "@ |ab|\n@W ab \"" + long_text + "\"\n", "$" + long_text},
      {"overload", "-n", "@ @v .in. \"\\\\in\" +\n", R"(\newbinop{IN}{N}{\in})"},
      {"TeX category", "-Lx", "@ @f `\\! 14\n@a\na!b\n", R"(\QC{b)"},
      {"TeX category by carets", "-Lx", "@ @f `^^a 14\n@a\na!b\n", R"(\QC{b)"},
      {"no TeX category beyond ASCII", "-Lx", "@ @f `é 11\n@a\n\\alpha x\n",
       R"(\.{`é}\ \QO{11}\par)", "Invalid @f command"},
      {"no such category", "-Lx", "@ @f `a 16\n", "\\QM1", "must be between 0 and 15"},
      {"no character", "-c", "@ @f `\n", "\\QM1", "@f line ends prematurely"},
      {"no limbo text", "-c", "@ @l a\n", "\\QM1", "String must follow @l"},
      {"no operator", "-c", "@ @v ( \"a\"\n", "\\QM1", "Operator after @v is invalid"},
      {"no replacement", "-c", "@ @w ab 1\n", "\\QM1", "of @w must be either"},
      {"defined twice", "-c", "@ @a @[ab;\n@ @a @[ab;\n", R"(\\{ab}\QIN1{2})",
       "Identifier in module 2 was already explicitly or implicitly marked via @[ as defined in "
       "module 1"},
  };
  expect_tex(cases);
}

TEST(References, VerbatimCodeUsesModulesAnywhereInALine) {
  // Both names stand behind other text on one line. Each must be recorded as used in section 1, or
  // its module would be reported as never used and lack its `\QU` note.
  const Formatted result = format("-Lv", "@ @a\nall: @<A@> @<B@>\n@ @<A@>=\na\n@ @<B@>=\nb\n");
  EXPECT_THAT(result.run.console, Not(HasSubstr("Never used")));
  EXPECT_EQ(count_of(result.modules, "\\QU section~1."), 2);
}

TEST(References, LooseModulesAreOnlyWarnedOf) {
  // `c` appears only between bars in TeX text, which does not count as a use, so it is reported
  // both as never defined and as never used. `d` is used and defined and is not reported. The
  // warnings come in order of name, before any output is written.
  const Result run = format("-c", "@ |@<c@>| @a @<b@> @<d@>\n@ @<a@>= x;\n@ @<d@>= y;\n").run;
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.console, HasSubstr("\n! Never used: <a>\n! Never defined: <b>"
                                     "\n! Never defined: <c>\n! Never used: <c>\nWriting"));
}

}  // namespace
}  // namespace mavo::test::write
