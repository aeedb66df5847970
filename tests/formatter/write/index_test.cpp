// The index, the module list and the end of the TeX file.

#include "formatter/write/document.hpp"

namespace mavo::test::write {
namespace {

// The index of a C document, without its frame and with "/" between the groups.
std::string entries(const std::string& options, std::string_view document) {
  const std::string index = format("-c -pgroup_skip=\"/\" " + options, document).index;
  const std::string_view start = "\\Qinx\n";
  const std::string_view end = "\n\\Qfin\n";
  EXPECT_THAT(index, StartsWith(std::string(start)));
  EXPECT_THAT(index, EndsWith(std::string(end)));
  return index.substr(start.size(), index.size() - start.size() - end.size());
}

// By default `_` sorts before the letters, digits after them and non-ASCII letters last: `a_b`,
// `ab`, `a1`, `aé`. Case does not count, so `Az` stands among the a's. A new group starts where
// the first character changes.
TEST(Index, FollowsTheCollatingSequence) {
  EXPECT_EQ(entries("", "@ @a a1 éa abc ab Az a_b _z èb aé\n@ @^1st@> @.%x@> @9b}{c@>\n"),
            R"(\:\.{%x}, 2.
/\:\\{\_z}, 1.
/\:\\{a\_b}, 1.
\:\\{ab}, 1.
\:\\{abc}, 1.
\:\\{Az}, 1.
\:\\{a1}, 1.
\:\\{aé}, 1.
/\:\9{b}{c}, 2.
/\:{1st}, 2.
/\:\\{èb}, 1.
/\:\\{éa}, 1.
)");
  // The sequence holds only `b` and `a`, so `bb` comes first and `cc` drops out of the index.
  EXPECT_EQ(entries("-pcollate=\"ba\"", "@ @a aa bb cc\n"), "\\:\\\\{bb}, 1.\n/\\:\\\\{aa}, 1.\n");
}

TEST(Index, KeepsNamesThatSortAlike) {
  // The long names differ only behind 260 equal characters, the short ones only in case; neither
  // may be merged. The one slash parts the f's from the x's.
  const std::string stem(260, 'x');
  const std::string index = entries("", "@ @a Foo foo FOO " + stem + "a " + stem + "b\n");
  EXPECT_EQ(count_of(index, "\\:"), 5);
  EXPECT_EQ(count_of(index, "/"), 1);
}

TEST(Index, LetterHeads) {
  // Flag 1 gives capital heads, -1 small ones: `bc` goes under `<B>`, `BC` under `<b>`.
  const std::string heads = "-plethead_prefix=\"<\" -plethead_suffix=\">\" -plethead_flag=";
  EXPECT_EQ(entries(heads + "1", "@ @^_a@> @^bc@> @^éc@>\n"),
            "<\\_>\\:{_a}, 1.\n/<B>\\:{bc}, 1.\n/<é>\\:{éc}, 1.\n");
  EXPECT_EQ(entries(heads + "-1", "@ @^BC@>\n"), "<b>\\:{BC}, 1.\n");
}

TEST(Index, ShowsDefinitionsAndLanguages) {
  const std::string_view document =
      "@ |foo|\n"
      "@ @a int foo; @-bar = x;\n"
      "@ @a @n\n      foo = 1\n"
      "@ @f word int\n@d K sin\n";
  // `foo` is used in 1, defined in 2 (hence the brackets) and used in the FORTRAN code of 3, which
  // `\(N)` marks. `K` has one letter but is listed because it is defined; `x` is only used, and
  // `@-` keeps `bar` out.
  EXPECT_EQ(entries("", document), R"(/\:\\{foo}, 1, \[2], 3\(N).
/\:\&{int}, 4.
/\:\|K, \[4].
/\:\@{sin}, 4.
/\:\&{word}, 4.
)");
  EXPECT_THAT(entries("-PL", document), HasSubstr(R"(\:\>{foo}, \M{1}, \[\M{2}], \M{3}\(N).)"));
}

TEST(Index, SetsTeXInTypewriterType) {
  EXPECT_THAT(format("-Lx", "@ @a\n\\mine\n").index, HasSubstr("\\:\\.{\\\\mine}, 1.\n"));
  EXPECT_EQ(entries("", "@ @Lx\n@<M@>=\n\\mine\n@ @a @<M@>\n"), "\\:\\.{\\\\mine}, 1\\(X).\n");
}

TEST(Index, SetsAnOperatorAsAFormula) {
  EXPECT_THAT(format("-c++", "@ @a int operator^(int);\n").index, HasSubstr(R"({$\^$})"));
}

TEST(Index, MarksChangedSections) {
  // This `doc` lands behind the one that format() passes and so names the change file, doc.ch. The
  // change touches section 2 alone, yet the last section, 4, is marked with it.
  const Formatted result = format("doc -c", "@ |ab|\n@ @<M@>=\nold\n@ @a @<M@>\n@ last\n",
                                  {{"doc.ch", "@x\nold\n@y\nab\n@z\n"}});
  EXPECT_THAT(result.index, StartsWith("\\Qch 2\\*, 4\\*.\n\n\\Qinx\n\\:\\\\{ab}, 1, 2\\*.\n"));
  EXPECT_THAT(result.tex, HasSubstr("\\QM2\\*. "));
  EXPECT_THAT(result.modules, HasSubstr("\\QX2\\*:M\\X"));
}

TEST(ModuleList, IsSortedAndShowsEveryPartAndUse) {
  // `@<b...@>` is short for the name given in section 1, so 2 and 4 are parts of one module.
  // `Missing` has no definition and gets number 0; `a` has no use and so no `\QU` line. Unlike in
  // the index, capitals sort before small letters.
  const Formatted result = format("-c",
                                  "@ @a @<b |x|@> @<Missing@>\n"
                                  "@ @<b...@>=\n"
                                  "@ @n\n@<a@>=\n"
                                  "@ @<b...@>= @<Missing@>\n");
  EXPECT_EQ(result.modules, R"(\Qmods
\:\QX0:Missing\X \X
\QU sections~4 and~1.

\:\QX3:a\X \X
\:\QX2, 4:b \QCD{ \|x}\X \X
\QU section~1.


)");
}

TEST(BackMatter, EachListCanBeLeftOut) {
  // `-x` leaves out the parts that its letters name, or all of them if it has none; `-X` keeps
  // just the named ones. Without `\Qcon` the file must end TeX's run itself, by `\MAVOend`.
  const struct {
    std::string_view options;
    std::string ending;
    bool has_index, has_modules;
  } cases[] = {
      {"-x", "module 1\n\n\n\\vfill\\MAVOend\n", false, false},
      {"-Xc", "module 1\n\n\n\\Qcon{1}\n", false, false},
      {"-Xi", "\n\\input INDEX.tex\n\\vfill\\MAVOend\n", true, false},
      {"-xi", " {FORTRAN}\n\n\\Qcon{1}\n", false, true},
  };
  for (const auto& c : cases) {
    const Formatted result = format(c.options, "@ text\n");
    EXPECT_THAT(result.tex, EndsWith(c.ending));
    EXPECT_EQ(result.index != "(missing)", c.has_index) << c.options;
    EXPECT_EQ(result.modules != "(missing)", c.has_modules) << c.options;
  }
}

TEST(BackMatter, FollowsTheTextOnTheConsole) {
  // `->` sends the index and the module list to the console too, behind the text, so the folder
  // keeps nothing but its input.
  const Scratch folder(Files{{"doc.duv", "@ |ab|\n"}});
  EXPECT_THAT(folder.output_of({"mavodoc", "doc", "->"}),
              ContainsRegex(R"(\\QM1.*\\Qcon.*\\Qinx.*\{ab\}.*\\Qmods)"));
  EXPECT_EQ(folder.list(), Words{"doc.duv"});
}

}  // namespace
}  // namespace mavo::test::write
