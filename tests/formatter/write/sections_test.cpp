// The frame of the TeX file: header, limbo, sections, module names, footnotes and muted files.

#include "formatter/write/document.hpp"

namespace mavo::test::write {
namespace {

TEST(Sections, AWholeFile) {
  // Everything behind the opening comment is compared in one piece, so a change in the order or
  // the blank lines of the frame fails here. `@*` opens a section with `\QN`, a plain `@` with
  // `\QM`, and `@@` comes out as one `@`.
  const Formatted result = format("-c", "\\def\\at{@@}\n@* Title. Text.\n@a\nx;\n@ More.\n");
  EXPECT_THAT(result.tex, StartsWith("% MAVODOC v"));
  EXPECT_THAT(result.tex, EndsWith(R"tex(

\input ridivud.sty

\Qbegin[;]{article;} {1em} {1em} {CONTENTS.tex}
{{\&\&} {\|} {\\\\} {\\\\} {\\\\} {\@} {\.\.} {\.}}
{} {;} {INDEX}

% --- Beginning of user's limbo section ---

\def\at{@}

\QN1.  Title. Text.
\QY\QP \Qunnamed{code}{doc.c}%
\|x;\par
\fi % End of module 1

\QM2. More.
\fi % End of module 2

\input INDEX.tex
\input MODULES.tex

\Qinfo{"mavodoc doc -PT -yll255 -c"}  {"doc.duv"} {(none)}
 {C}

\Qcon{2}
)tex"));
}

TEST(Sections, HeaderAndLimbo) {
  // In a file name parameter `#` stands for the base name, here `doc`. The operator that ends an
  // `@v` line is the model for the new one: `+` gives `\newbinop`, `.NOT.` gives `\newunop`, and
  // `.K.`, which has no model, gives `\newop`. A command that has no place in the limbo is dropped
  // and the text around it stays, with or without an error.
  const Case cases[] = {
      {"another package", "-wmine.sty", "", "\n\\input mine.sty\n"},
      {"no package", "-w", "", ")\n\n\n\n\\Qbegin["},
      {"base name", "-pcontents_tex=\"#.toc\"", "", "{1em} {doc.toc}\n"},
      {"style texts", "-plimbo=\"A\" -plimbo_end=\"Z\"", "M\n",
       "`limbo.begin' ---\nA\n\n% --- Beginning of user's limbo section ---\n\nM\n\n"
       "% --- Limbo text from style-file parameter `limbo.end' ---\nZ\n"},
      {"@l", "-c", "@ @l \"\\\\a@@\"\n@l \"b\"\n", "% --- Limbo text from @l ---\n\\a@\nb\n"},
      {"@v", "-n", "@ @v .AND. \"\\\\land\" +\n@v .NEG. \"n\" .NOT.\n@v .K. \"k\"\n",
       "from @v for 'N' ---\n"
       "\\newbinop{AND}{N}{\\land} \\newbinop{AND}{N}{\\land} \\newunop{NEG}{N}{n} "
       "\\newop{K}{N}{k}\n"},
      {"commands", "", "a@zb@% c\n@c\n@ @a\n", "\nab\n\n\n\\QM1. \\QY\\QP \\Qunnamed{code}{doc.c}"},
      {"stray command", "", "a@db\n", "\nab\n", "Double @ required outside of sections"},
  };
  expect_tex(cases);
}

TEST(Sections, TeXPart) {
  // After an error the text goes on: `a@yb` still gives `ab`, and an open bar ends at the next
  // section. `@p` protects only the piece of code right behind it, so `|cd|` stays bare. `@%`
  // drops the rest of its line but keeps the line end. The change file's `c` matches no line of
  // part.hduv, so `b` comes out unchanged and the error points into part.ch.
  const Case cases[] = {
      {"inner code", "-c", "@ See |ab| now.\n", "See \\QCD{ \\\\{ab}} now.\n"},
      {"protected", "-c", "@ @p|ab| |cd|\n",
       "\\protect\\QCD{ \\protect\\\\{ab}} \\QCD{ \\\\{cd}}\n"},
      {"as written", "-c", "@ @N|a *b|\n", "\\QCD{{\\tt a *b}}\n"},
      {"escapes", "", "@ a@@b@|c@% d\ne\n", "a@b|c\ne\n"},
      {"paragraphs", "", "@ a\n  @^entry@>\nb\n\nc\n", "a\nb\n\nc\n"},
      {"meta comment", "", "@ @(x@)\n", "\\Beginttx\\Endtt\n"},
      {"many pieces of code", "-c -ykw50", "@ " + repeat("|a|\n", 99) + "end\n", "|a}\nend\n"},
      {"code command", "", "@ a@;b\n", "ab\n", "You can't do that in TeX text"},
      {"TeX string", "", "@ a@tx@>b\n", "ab\n", "TeX string should be in code text only"},
      {"@p alone", "", "@ a@pb\n", "ab\n", "@p should be immediately followed by '|'"},
      {"unknown command", "", "@ a@yb\n@ c\n", "ab\n\\fi % End of module 1\n\n\\QM2. c\n",
       "Invalid `@y' ignored"},
      {"unknown command beyond ASCII", "", "@ a@éb\n", "ab\n", "Invalid `@é' ignored"},
      {"open bar", "-c", "@ |a\n@ next\n", "\\QM2. next\n", "Missing '|' after code text"},
      {"an included file's change that never matches",
       "",
       "@ a\n@i part.hduv part.ch\n",
       "a\nb\n",
       "did not match. (l. 2 of change file part.ch)\nc\n  )\nWriting doc.tex... (part.hduv)\n",
       {{"part.hduv", "b\n"}, {"part.ch", "@x\nc\n@y\n@z\n"}}},
      {"definition in bars", "-c", "@ |a @d b|\n", "\\|a\\|b", "You can't do that in code text"},
  };
  expect_tex(cases);
}

TEST(Sections, ModulesAndFootnotes) {
  // The cases put these two in various orders. In "two and three" the uses are sections 1, 3 and 6
  // and the parts 2, 4 and 5, so the notes under the first part, 2, name 4 and 5 as further parts.
  const std::string part = "@ @<M@>=\n";
  const std::string use = "@ @a @<M@>\n";
  // A later part keeps the number of the first one, as `\QX2` in section 3 shows, and has `\PQ`
  // for its sign and no notes below it. Within the code of a name, a bar in quotes does not end
  // the code, nor does an escaped quote end the character constant. An unended piece of code is an
  // error, but the name is still set.
  const Case cases[] = {
      {"first part", "-c", part + use,
       "\\QP\\4\\4\\QX1:M\\X \\X${}\\QSQ{}$\\par\n\\QU section~2.\n\\fi"},
      {"later part", "-c", use + part + "@ @<M@> +=\n", "\\QX2:M\\X \\X${}\\PQ{}$\\par\n\\fi"},
      {"two and three", "-c", use + part + use + part + part + use,
       "\\QA sections~4 and~5.\n\\QU sections~1, 3, and~6.\n"},
      {"LaTeX numbers", "-c -PL", part + use,
       "\\QX\\M{1}:M\\X \\X${}\\QSQ{}$\\par\n\\QU section~\\M{2}."},
      {"never defined", "-c", use, "\\QX0:M\\X \\X"},
      {"other language", "-n", "@ @c\n@<M@>==\n", "\\QX1:M\\X C\\X"},
      {"preamble", "-c -pnamed_preamble=\"a\\\\7b\\\\8\"", part, "\\QSQ{}$a\\7\nb\\8\\par"},
      {"code in a name", "-c", "@ @<Is |c=='|'| a@@b@>=\n", "\\.{'|'}{}$} a@b\\X"},
      {"escaped quote", "-c", "@ @<A |'\\''| b@>=\n", "\\.{'\\\\''}{}$} b\\X"},
      {"open bar in a name", "-c", "@ @<A |b@>=\n", "A \\QCD{ \\|b}\\X",
       "C text in section name didn't end: <A |b> "},
      {"open string in a name", "-c", "@ @<A |\"b@>=\n@ next\n", "\\QM2. next\n", "didn't end"},
      {"command in a name", "-c", "@ @<A@,b@>=\n", ":A@b\\X",
       "Illegal control code in section name"},
      {"no sign", "-c", "@ @<M@> ab\n", "\\\\{ab}", "You need an = sign after the section name"},
      {"wrong sign", "-c", "@ @<M@> -=\n", "\\Qcm",
       "Invalid compound assignment after section name"},
  };
  expect_tex(cases);
}

TEST(Sections, ANameThatHoldsItselfFillsTheStack) {
  // The short name in the bars stands for the very name that holds it, so setting it would never
  // end. The stack limit must stop this with an error message and not with a crash.
  const Formatted result = format("-c", "@ @<Me |@<Me...@>|@>=\n");
  EXPECT_EQ(result.run.status, 1);
  EXPECT_THAT(result.run.console, HasSubstr("Too many stack levels"));
}

// The underscore in `a_1.h` has to be escaped for TeX. `b.h` first goes on with the section that
// includes it and then opens one of its own.
const Files kIncluded = {{"a_1.h", "hidden1\n"}, {"b.h", "hidden2;\n@ hidden3\n@a hidden4;\n"}};

TEST(Sections, SayWhichFileTheyComeFrom) {
  const std::string tex = format("-c", "@ @a\n@I b.h\n@ back\n", kIncluded).tex;
  // Section 1 begins in the main document, so the mark waits for section 2, the first one that
  // begins in `b.h`. An empty name marks the return.
  EXPECT_THAT(tex, HasSubstr("\\QIF{b.h}\n\\QM2. hidden3\n"));
  EXPECT_THAT(tex, HasSubstr("\\QIF{}\n\\QM3. back\n"));
}

TEST(Sections, AMutedFileLeavesANoteWithItsName) {
  // The muted files are included from TeX text, from code and from a definition, so that each kind
  // of part is interrupted once.
  for (const std::string start : {"@ text\n", "@ @a x;\n", "@ @d X 1\n"}) {
    const std::string tex = format("-c -i", start + "@I a_1.h\n@I b.h\n@ back\n", kIncluded).tex;
    // The muted section of `b.h` still takes number 2, which makes `back` section 3.
    EXPECT_THAT(tex, ContainsRegex(R"(\\Qskipped\{a\\_1\.h\}.*\\Qskipped\{b\.h\}.*\\QM3\. back)"));
    EXPECT_THAT(tex, Not(HasSubstr("hidden")));
    // Each section that was opened must also be closed, even where muting cuts it short.
    EXPECT_EQ(count_of(tex, "\\QM"), count_of(tex, "\\fi ")) << tex;
  }
}

TEST(Sections, OutputNeverReplacesAnInputOrFailsUnnoticed) {
  // The index is told to go to the input file, which must be refused before anything is
  // overwritten.
  const Formatted clash = format("-pindex_tex=\"doc.duv\"", "@ text\n");
  EXPECT_THAT(clash.run.console, HasSubstr("Can't open output file doc.duv"));
  EXPECT_EQ(clash.run.status, 1);
  for (const std::string key : {"index_tex", "modules_tex"}) {
    // On Linux `/dev/full` can be opened, but writing to it fails for want of space, so the error
    // comes only with the output itself.
    const Formatted full = format("-p" + key + "=\"/dev/full\"", "@ text\n");
    EXPECT_THAT(full.run.console, HasSubstr("Output error"));
    EXPECT_EQ(full.run.status, 1);
  }
}

}  // namespace
}  // namespace mavo::test::write
