// One document that makes the formatter write every macro it has, in all eight languages.

#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "tex/typeset.hpp"

namespace mavo::test::tex {
namespace {

// The main document comes from the source tree, the small files around it are written here. The
// text between @x and @y in doc.ch has to match a line of tour.duv, which is then replaced by the
// text up to @z. If tour.duv can't be opened, the stream yields an empty document and the failure
// shows only later, in the tests.
Files tour() {
  std::ifstream document(source_path("tests/tex/tour.duv"));
  return {{"doc.duv", std::string(std::istreambuf_iterator<char>(document), {})},
          {"doc.ch", "@x\n@ Types are collected.\n@y\n@ Types are gathered.\n@z\n"},
          {"tour_shown.hduv", "@ This section is included.\n"},
          {"tour_skipped.hduv", "@ Hidden.\n"}};
}
// The first word is no option but a second file name, after the `doc` that is always passed first.
// It brings in the change file doc.ch, which the pages are expected to name.
constexpr std::string_view kOptions = "doc -i -b";

// The remaining few take an option or an error; document_test.cpp has them.
constexpr std::string_view kMacros = R"(
    Qbegin QM QN QIF Qskipped QY QP QPs Qunnamed Qout QOut QX X QSQ PQ QA QU M * LANGUAGE QCD
    1 2 3 4 5 6 7 0 Qlbl Qblock Colon QC Qc Qx QCDIR QBM QEM Begintt Endtt
    Qd QD QUd QMd QMD Qauto Qf QF Ql Qv Qw QWW QE & | \ > @ . = QUC QRS QO QTeX QIN
    QR MOD amp AND ast ? ^ OR TLD QI QL QG QS QW QV PP MM MG EQV NEQV GG LL EE SlSl TRUE FALSE
    Qcp Qcm Qcs Qcv Qcd Qcx Qca Qco Qcg Qcl QPtr CC CF LS SR QLA QRA optrue opfalse dots
    NN NP NC ND Nq NQ LA ttBS QTLD QJ newop newunop newbinop Qop Qu Qb
    Qch Qinx : [ ( 9 Qindexspace Qfin Qmods Qinfo Qcon)";

// TeX is not run here; the check is on the files that the formatter writes. The output for both
// engines is gathered in one string, so a macro counts even if only one of them gets it.
TEST(Tour, HoldsEveryMacro) {
  const Scratch folder(tour());
  std::string tex;
  for (const Engine& engine : kEngines) {
    folder.output_of(Words{"mavodoc", "doc", engine.option} + split_words(kOptions));
    // The second engine's run writes files of the same names, so they must be read before the loop
    // goes on.
    tex += folder.read("doc.tex") + folder.read("INDEX.tex") + folder.read("MODULES.tex");
  }
  // A name is a run of letters or else one single character, as TeX itself reads it. From
  // `\Qcp{a}\&` this takes "Qcp" and "&", so `\Qcp` does not count as `\Qc`.
  const std::regex macro(R"(\\([A-Za-z]+|.))");
  const std::set<std::string> written(std::sregex_token_iterator(tex.begin(), tex.end(), macro, 1),
                                      {});
  for (const std::string& name : split_words(kMacros)) EXPECT_TRUE(written.contains(name)) << name;
}

// What both engines must show. Section numbers are part of many phrases, so a section added to
// tour.duv shifts the ones after it. A number in another base is followed by that base: "FF 16",
// "755 8", "101 2".
const std::string_view kPhrases[] = {
    // Sections and commentary
    "1∗ A tour of main",
    "such as p→next ̸= &head, a[i] ∗ 2 or \"50% off\".",
    "∥x∥ ≤ 1",
    "kept {as} it_is: 100% \\relax",
    "2∗ Types are gathered. ⟨Types 2∗⟩ ≡",
    "Continued in section 3. Used in sections 1∗ and 13.",
    "3 ⟨Types 2∗⟩ +≡",
    "⟨Check that argc > 1, or quit 4⟩",
    "From tour_shown.hduv: 14 This section is included. From the main file again:",
    "The file tour_skipped.hduv is not shown.",
    "Output of this section to shapes_all.cc:",
    "Output from here on to tour_all.c:",
    // Definitions
    "Definitions for doc.c: define BUFFER_SIZE 1F00 16 ▷ bytes in a buffer",
    "Define NOTHING() undefine NOTHING macro GLUE(a, b) a##b #!a #a #'a #\"a",
    "macro [k] AUTOMATIC(x) `x` format handle int Format cursor int limbo",
    "Spell beta (β)",
    "@#if BUFFER_SIZE > 10 macro LARGE 1 @#else",
    "operator [Fortran] .DOT. \"\\\\cdot\" ∗",
    // C and C++
    "mask = FF 16 UL, mode = 755 8, bits = 101 2, big = 10L, few = 3U;",
    "tiny = 1.5E−3, half = 0.5F;",
    "mask &= ∼bits; mask |= 1 ≪ 3; mask ⊕= mode ≫ 2;",
    "mask += 1; mask −= 2; mask ∗= 3; mask /= 4; mask %= 5;",
    "mask ≪= 1; mask ≫= 1; −−few;",
    "if (i ≤ 2 ∨ i ≥ 9) continue; else if (i ≡ mode % 3)",
    "total = i ? _alpha ⊕ β : mask & bits | first.second;",
    R"(printf("a_b {c} \\ ~^#$%d & `q' <|>, a*b @\n",)",
    "x = any y + left@&right + as is; @#endif #pragma omp parallel for_each out:",
    "meta {comment} in_code: 100% \\relax second line",
    "template ⟨class T⟩ class Stack",
    "std::limit",
    // The other languages
    "⟨Fixed form 6 [Fortran]⟩ ≡",
    "data scale /1.0D0/, mask /1F 16/ ▷ A comment line.",
    "sqrt(scale) · † π",
    "text = 'it''s' // text(1 : 3) call old(5Ha b_c) end if block 2 10: continue block 1",
    "next ⇒ last weights = (/ 1.0_dp, 2.5E3_dp /)",
    "⟨Ratfor 8 [Ratfor]⟩ ≡ integer function gcd(m, n)",
    "[Ratfor-90]⟩ ≡ subroutine clear(a) { where (a < 0) a = 0; }",
    R"(\def\pair#1#2{(#1, #2)} ▷ makes a pair \def\empty{% \relax x})",
    "(now Fortran) bits = i & j",
    "[verbatim]⟩ ≡ all: tour_1.o $(CC) -o tour $^ # 100%",
    // The back matter
    "INDEX Sections that the change file has altered: 1, 2, 17.",
    "\\empty, 10 [TEX].",
    "Gauß, Carl Friedrich, 1∗.",
    "mask, 1∗, 6 [Fortran].",
    "Out of memory, 1∗.",
    "solve, 6 [Fortran]. Sorted apart, 1∗.",
    "⟨Types 2∗, 3⟩ Used in sections 1∗ and 13.",
    "Document \"doc.duv\" Change file \"doc.ch\" Language C",
    "CONTENTS Page 1 A tour of main . . .",
    "10 Other languages . . .",
};

TEST(Tour, ReadsAsWritten) {
  for (const Engine& engine : kEngines) {
    SCOPED_TRACE(engine.program);
    Scratch folder(tour());
    typeset(folder, engine, kOptions);
    const std::string text = text_of_pages(folder);
    for (const std::string_view phrase : kPhrases) EXPECT_THAT(text, shows(phrase));
    // The text of tour_skipped.hduv must not get through. The match is on any part of the text, so
    // this word may not occur elsewhere in the tour.
    EXPECT_THAT(text, Not(shows("Hidden")));
  }
}

}  // namespace
}  // namespace mavo::test::tex
