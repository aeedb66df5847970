// The package at work on small documents: settings, layout, the author's own TeX, and the endings.

#include "tex/typeset.hpp"

namespace mavo::test::tex {
namespace {

// One row of a table: a document and the phrases its pages must show. The language line `@c` is
// left out, because expect_pages puts it in front. A row that needs a style file but no options
// must still give "" for the options, as the fields are filled in order.
struct Case {
  std::string_view name;
  std::string_view document;
  // Each phrase is looked for by itself, so their order here doesn't matter. Text inside one
  // phrase must stand together on the pages.
  std::vector<std::string_view> phrases;
  std::string_view options = {};
  std::string_view style = {};
};

void expect_pages(const Engine& engine, const Case& c) {
  SCOPED_TRACE(engine.program + ": " + std::string(c.name));
  // A new folder for each run keeps the files of one engine or case from reaching the next.
  // mavo.sty is written even when the case has no style, and is then empty.
  Scratch folder(Files{{"doc.duv", "@c\n" + std::string(c.document)},
                       {"mavo.sty", std::string(c.style)},
                       {"aside.hduv", "% aside\n"}});
  typeset(folder, engine, c.options);
  const std::string text = text_of_pages(folder);
  for (const std::string_view phrase : c.phrases) EXPECT_THAT(text, shows(phrase));
}

// Rows that must hold under plain TeX as well as LaTeX. A phrase such as "1 First . . ." is the
// line of the contents list: white space is dropped on both sides, so it matches "1First..."
// however many more dots follow. In the last row `\Mine` puts brackets round its argument, so "int
// (ab), c;" shows that it is applied to `ab` but not to the one-letter `c`.
const Case kBothEngines[] = {
    {"titles without a full stop",
     "@* First\n\ntext.\n@* Second\n@d X 1\n@* Third\n@ Last.\n",
     {"1 First text.", "1 First . . .", "2 Second . . .", "3 Third . . ."}},
    {"a full stop in a title's formula",
     "@* Steps of $0.5$ s. Text.\n",
     {"1 Steps of 0.5 s . . ."}},
    {"the author's names and those of code",
     "\\def\\NN{naturals}\\def\\1{one}\n@ \\NN\\1\n@m J(a) a##a /* \\NN\\1 */\n@ \\NN\n",
     {"1 naturals one", "a##a ▷ naturals one", "2 naturals"}},
    {"accents and specials wherever prose stands",
     "@ First |x|, then \\.z \\=a \\^o \\& \\# \\%.\n@^\\'etude \\^o \\.z@>\n"
     "@a y = 1; @<Module with \\'e, \\^o, \\.z, \\& and |u&v|@>\n"
     "@ After code: \\.z \\=a \\^o \\& \\#.\n"
     "@<Module with...@>= z = 2; /* \\.z \\=a \\^o and |w = \\.z| */\n",
     {"then z\u0307 a\u0304 o\u0302 & # %.", "After code: z\u0307 a\u0304 o\u0302 & #.",
      "⟨Module with e\u0301, o\u0302, z\u0307, & and u & v 2⟩ ≡ z = 2; ▷ z\u0307 a\u0304 o\u0302 "
      "and w = \\.z",
      "e\u0301tude o\u0302 z\u0307, 1.",
      "⟨Module with e\u0301, o\u0302, z\u0307, & and u & v 2⟩ Used in"}},
    {"a comment between an operator and its operand",
     "@ @a x = - /* why */ y;\n",
     {"x = − ▷ why y;"}},
    {"subscripts as a macro", "@ @a a[i] = 0;\n", {"a[i] = 0;"}, "-W["},
    {"code as written",
     "@ @N\nSee |a_b & \"\\n\"|.\n@a\n  if (a_b) {x}\n",
     {"See a_b & \"\\n\".", "if (a_b) {x}"}},
    {"files skipped in the limbo and in commentary",
     "@I aside.hduv\n@ Before\n@I aside.hduv\nafter \\& on.\n",
     {"The file aside.hduv is not shown. 1 Before", "is not shown. after & on."},
     "-i"},
    {"macros and texts of the style file",
     "\\def\\Mine#1{(#1)}\n@ @a int ab, c;\n",
     {"Opening 1", "int (ab), c;", "Register (ab), 1.", "After contents Closing"},
     "",
     R"(format_reserved "\\Fresh"
        format_identifier "\\Mine"
        format_short_identifier "\\!"
        encap_prefix "\\Sec"
        doc_preamble "Opening"
        doc_postamble "Closing"
        contents_postamble "After contents"
        contents_tex "#-contents.tex"
        index_name "Register"
     )"},
};

TEST(Document, UnderBothEngines) {
  for (const Engine& engine : kEngines) {
    for (const Case& c : kBothEngines) expect_pages(engine, c);
  }
}

// Rows with environments, a class or a package, which plain TeX lacks. In the first,
// `\chaptername` exists because the class is report, 597.50787pt is the 210 mm width of A4 paper,
// and 300.0pt comes from the option given to geometry. In the last, ê is expected as e and a
// combining accent, and a character such as λ as its code point, U+03BB.
const Case kLaTeXOnly[] = {
    {"class, package and their options",
     "@ \\chaptername\\ \\the\\paperwidth\\ \\the\\textwidth\n",
     {"Chapter 597.50787pt 300.0pt"},
     "",
     R"(LaTeX_class "report"
        LaTeX_class_options "a4paper"
        LaTeX_package "geometry"
        LaTeX_package_options "textwidth=300pt"
     )"},
    {"code in tables and in arguments that move",
     R"(@ \begin{tabular}{ll} |a & b| & c \\ d & e \end{tabular}
        \begin{tabbing} f \= g \\ \> |hi| \end{tabbing}
        \begin{figure}[h] \caption{|p->q| and @p|r != "s,t"|} \end{figure}
        @a x; /* \begin{tabular}{l} up \\ down \end{tabular} \verb+a_b+ */
     )",
     {"a & b c d e", "f g hi", "p→q and r", "\"s,t\"", "up down a_b"}},
    {"symbols that LaTeX would take from a bitmap font",
     "@ \\$5 \\S 2 \\begin{itemize} \\item 3 ± 1 \\end{itemize}\n",
     {"$5 §2 • 3 ± 1"}},
    {"UTF-8",
     "@ @a größe = \"ß—ê日\"; /* ß → ñ λ */\n",
     {"ße = \"ß—", "e\u0302⟨U+65E5⟩\"; ▷ ß → n\u0303 ⟨U+03BB⟩"}},
};

TEST(Document, UnderLaTeX) {
  for (const Case& c : kLaTeXOnly) expect_pages(kLaTeX, c);
}

// hyperref writes its bookmarks to doc.out during the run, so one run is enough. With
// unicode=false the title stays in plain letters there and can be searched for. The expected text
// has `\TeX` reduced to letters and the full stop gone.
TEST(Document, GivesTitlesAsBookmarks) {
  Scratch folder(
      Files{{"doc.duv", "@c\n\\usepackage[unicode=false]{hyperref}\n@* The \\TeX t.\n"}});
  typeset(folder, kLaTeX);
  EXPECT_THAT(folder.read("doc.out"), HasSubstr("{section*.1}{The TeXt}"));
}

TEST(Document, EndsWithAnyChoiceOfLists) {
  for (const Engine& engine : kEngines) {
    // These are the seven ways to leave out at least one of the three lists.
    for (const std::string_view left_out : {"i", "m", "c", "im", "ic", "mc", "imc"}) {
      SCOPED_TRACE(engine.program + " -x" + std::string(left_out));
      Scratch folder(Files{{"doc.duv", "@c\n@* One. @<M@>= name;\n@ @a @<M@>\n"}});
      typeset(folder, engine, "-x" + std::string(left_out));
      const std::string text = text_of_pages(folder);
      // The first letter is the one that -x takes, the rest is the heading on the page. With "im"
      // left out, 'c' alone is not found in it, so CONTENTS must appear while INDEX and MODULES
      // must not.
      for (const std::string heading : {"iINDEX", "mMODULES", "cCONTENTS"}) {
        const bool wanted = left_out.find(heading[0]) == std::string_view::npos;
        EXPECT_EQ(count_of(text, heading.substr(1)) > 0, wanted) << heading;
      }
    }
  }
}

TEST(Document, ShowsAnOperatorThatTheFormatterDoesNotKnow) {
  Scratch folder(Files{{"doc.duv", "@n\n@ @a\n      x = a .odd. b\n"}});
  // The formatter is run directly because `typeset` accepts no error from it, and here status 1 is
  // expected. The doc.tex it leaves must still pass all the checks of run_tex.
  EXPECT_EQ(folder.run({"mavodoc", "doc"}).status, 1);
  run_tex(folder, kLaTeX);
  EXPECT_THAT(text_of_pages(folder), shows("x = a .ODD. b"));
}

TEST(Layout, IndentsAsTheStyleFileSays) {
  const std::string document = "@c\n@ First\n\nSecond\n@a\nwhile (a)\nif (b) goto c;\nreturn " +
                               repeat("aa + ", 25) + "\n" + repeat("bb + ", 10) + "0;\n";
  for (const Engine& engine : kEngines) {
    SCOPED_TRACE(engine.program);
    Scratch folder(
        Files{{"doc.duv", document}, {"mavo.sty", "indent_TeX \"30bp\"\nindent_code \"20bp\"\n"}});
    typeset(folder, engine);
    // Positions are in PDF points, the same unit as the bp of the style file, so 30bp must come
    // out as 30 without conversion.
    const auto left = [&](std::string_view word) { return position_of(folder, word).x; };
    EXPECT_NEAR(left("Second") - left("First"), 30, 0.1);
    EXPECT_NEAR(left("if") - left("while"), 20, 0.1);
    // `goto` is nested two deep, under `while` and `if`, hence 2 * 20 = 40.
    EXPECT_NEAR(left("goto") - left("while"), 40, 0.1);
    EXPECT_NEAR(left("return"), left("while"), 0.1);
    // The sum is too long for one line, so its end must stand lower on the page than its start; y
    // grows downwards.
    EXPECT_GT(position_of(folder, "0;").y, position_of(folder, "return").y);
  }
}

// `typeset` fails on a line that sticks out.
TEST(Layout, KeepsLongAndDeepCodeOnThePage) {
  // Each part strains the line in its own way: a string of 200 letters with no blank, strings side
  // by side, calls without semicolons, a name of 70 characters, and 60 nested loops that push the
  // last statement to the right.
  const std::string document = "@c\n@ @a\ns = \"" + repeat("x", 200) +
                               "\";\nt = " + repeat("PART \"-\" ", 20) + ";\n" +
                               repeat("ITEM(one)\n", 20) + ";\n" + repeat("long_", 14) + ";\n" +
                               repeat("while (a)\n", 60) + "deepest = 1;\n";
  for (const Engine& engine : kEngines) {
    Scratch folder(Files{{"doc.duv", document}});
    typeset(folder, engine);
    EXPECT_THAT(text_of_pages(folder), shows("deepest = 1;"));
  }
}

// Between them the two paragraphs have a line that ends just too early for the code in bars.
TEST(Layout, KeepsCommentaryWithUnbreakableCodeOnThePage) {
  const std::string paragraph =
      "Of any element type, with the usual operators. The template is written once, and "
      "|Matrix<double>| and |Matrix<std::complex<float>>| both come from it.\n";
  for (const Engine& engine : kEngines) {
    SCOPED_TRACE(engine.program);
    // "Then: " shifts the second copy, so that its lines break elsewhere. Rewording either
    // paragraph moves the breaks and can rob the test of its point, which lies in the search for
    // overfull lines in run_tex.
    Scratch folder(Files{{"doc.duv", "@c++\n@* Matrices. " + paragraph + "@* Matrices. Then: " +
                                         paragraph + "@a class Matrix;\n"}});
    typeset(folder, engine);
    EXPECT_THAT(text_of_pages(folder), shows("Then: Of any"));
  }
}

TEST(Layout, KeepsAWordApartFromTheFormulaAfterIt) {
  for (const Engine& engine : kEngines) {
    SCOPED_TRACE(engine.program);
    Scratch folder(Files{{"doc.duv",
                          "@c++\n@ @a\nclass Stack {};\n"
                          "template <typename item> item Stack<item>::pop() const {}\n"}});
    typeset(folder, engine);
    // position_of compares whole words, so "item" here is the return type standing alone, not the
    // one in brackets. Were it joined to the class name, no such word would be found.
    EXPECT_GT(position_of(folder, "Stack⟨item⟩::pop(").x, position_of(folder, "item").x + 20);
  }
}

// A long statement is broken behind its operators, not inside the calls between them.
TEST(Layout, BreaksCodeBehindAnOperator) {
  std::string code;
  // Names of different lengths shift the places where the two statements reach the end of a line.
  for (const char* total : {"total", "grand_total"})
    code += std::string(total) + " = " + repeat("weight(item) + ", 16) + "last;\n";
  for (const Engine& engine : kEngines) {
    SCOPED_TRACE(engine.program);
    Scratch folder(Files{{"doc.duv", "@c\n@ @a\n" + code}});
    typeset(folder, engine);
    // The output of pdftotext is read directly, since text_of_pages removes the line ends that
    // matter here. A break inside a call would leave a line ending in "weight(".
    for (const std::string& line :
         split_lines(folder.output_of({"pdftotext", "-raw", "doc.pdf", "-"})))
      EXPECT_FALSE(line.ends_with('(')) << line;
  }
}

TEST(Layout, SetsTheFootnoteOfACommentLikeAnyOther) {
  struct Notes {
    const Engine& engine;
    std::string_view document;
  };
  // The formats disagree on `\footnote`: plain TeX wants a mark before the text, LaTeX numbers the
  // notes itself. Each engine therefore has its own document.
  const Notes kNotes[] = {
      {kLaTeX, "@c\n@ Text\\footnote{first}.\n@a x = 1; /* why\\footnote{second} */\n"},
      {kPlain, "@c\n@ Text\\footnote*{first}.\n@a x = 1; /* why\\footnote\\dag{second} */\n"},
  };
  for (const auto& [engine, document] : kNotes) {
    SCOPED_TRACE(engine.program);
    Scratch folder(Files{{"doc.duv", std::string(document)}});
    typeset(folder, engine);
    EXPECT_NEAR(position_of(folder, "second").x, position_of(folder, "first").x, 0.1);
  }
}

TEST(Layout, BeginsALineAfterACommentWithoutABlank) {
  for (const Engine& engine : kEngines) {
    SCOPED_TRACE(engine.program);
    Scratch folder(
        Files{{"doc.duv", "@c\n@ @a\nfirst;\nf(a, /* why */ second);\n{1, /* one */ 2, third}\n"}});
    typeset(folder, engine);
    // `first;` marks the left edge of the code. The blank that follows the comment in the source
    // must not push the new line to the right.
    EXPECT_NEAR(position_of(folder, "second").x, position_of(folder, "first;").x, 0.1);
    EXPECT_NEAR(position_of(folder, "2,").x, position_of(folder, "first;").x, 0.1);
  }
}

TEST(Layout, RaisesAnExponentOfAnExponent) {
  Scratch folder(Files{{"doc.duv", "@n\n@ @a\n      x = aa**bb**cc\n"}});
  typeset(folder, kLaTeX);
  // `**` groups from the right, as aa**(bb**cc), so `cc` must be raised above `bb`. A smaller y is
  // higher on the page.
  EXPECT_LT(position_of(folder, "cc").y, position_of(folder, "bb").y - 1);
}

TEST(Layout, KeepsTheLinesOfCodeAsWritten) {
  for (const Engine& engine : kEngines) {
    SCOPED_TRACE(engine.program);
    Scratch folder(Files{{"doc.duv",
                          "@c\n@ @N\n@a\none @<M@> two @<M@>\n\tthree\n"
                          "        four\n\nfive\n@ @<M@>=\nx\n"}});
    typeset(folder, engine);
    const auto at = [&](std::string_view word) { return position_of(folder, word); };
    EXPECT_NEAR(at("two").y, at("one").y, 0.1);
    // One tab must reach the same column as eight blanks.
    EXPECT_NEAR(at("three").x, at("four").x, 0.1);
    // "three" is one line below "two", and "five" two lines below "four" because of the empty line
    // between them. If lines are 12 points apart, the second distance must be 24.
    EXPECT_NEAR(at("five").y - at("four").y, 2 * (at("three").y - at("two").y), 0.1);
  }
}

TEST(Layout, SetsALongIndexInTwoColumns) {
  constexpr int kEntries = 300;
  std::string document = "@c\n@ Many.\n";
  // Numbers from 100 to 399 all have three digits, so the alphabetical order of the index is also
  // the numerical one, with entry399 last.
  for (int i = 0; i < kEntries; ++i) document += "@^entry" + std::to_string(100 + i) + "@>\n";
  for (const Engine& engine : kEngines) {
    SCOPED_TRACE(engine.program);
    Scratch folder(Files{{"doc.duv", document}});
    typeset(folder, engine);
    // An equal count shows that no entry is lost or repeated where a column or page ends.
    EXPECT_EQ(count_of(text_of_pages(folder), "entry"), kEntries);
    EXPECT_GT(position_of(folder, "entry399,").x, position_of(folder, "entry100,").x + 200);
  }
}

TEST(AuxiliaryFile, NamesSectionsByNumberAndPage) {
  const std::string start = "@c\n@* One. \\newpage\n@ Two.\n@ Three.\n";
  Scratch folder(Files{{"doc.duv", start + "@a s = \"text\";\n"}});
  typeset(folder, kLaTeX);
  // Pages are known only after TeX has run, so the formatter can name them in doc.tex the second
  // time round.
  typeset(folder, kLaTeX);
  EXPECT_THAT(folder.read("doc.tex"), HasSubstr("End of module 1 (sect. 1, p. 1)"));
  // `\newpage` leaves section 1 alone on page 1 and puts the next two on page 2, where letters
  // tell them apart: 2a and 2b.
  EXPECT_THAT(folder.read("doc.tex"), HasSubstr("End of module 2 (sect. 2, p. 2a)"));

  // The string is now left open to provoke an error in section 3. The sections before it are
  // unchanged, so the pages recorded by the earlier runs still apply. `run` is used below because
  // the programs are meant to complain.
  folder.write("doc.duv", start + "@a s = \"text;\n");
  for (const char* program : {"mavodoc", "mavogen0"})
    EXPECT_THAT(folder.run({program, "doc"}).console, HasSubstr("module 3 (sect. 3, p. 2b)"));
}

}  // namespace
}  // namespace mavo::test::tex
