// The output of C, C++, TeX and verbatim text.

#include "extractor/write/written.hpp"

namespace mavo::test {
namespace {

TEST(CLines, TokensAndLines) {
  const WrittenCase rows[] = {
      {"operators", "@ @a a = b != c && !d || e->f <= g << 1;\nint h(int i, ...);\n",
       "a= b!=c&&!d||e->f<=g<<1;\nint h(int i,...);\n"},
      {"operators that would fuse", "@ @a a + ++b; c & &d; e / *f;\n", "a+ ++b;c& &d;e/ *f;\n"},
      {"operators that would fuse through a macro",
       "@ @m NEG -1\n@m HEX 0x1E\n@m SUM(x,y) x+y\n@a a - NEG; HEX + 1; SUM(a,+b); a - "
       "$EVAL(-2); a-- - b;\n",
       "a- -1;0x1E +1;a+ +b;a- -2;a---b;\n"},
      {"strings stay as they are", "@ @a s = \"a<b [=] `/*` \t\xC3\xA9;\";\n",
       "s= \"a<b [=] `/*` \t\xC3\xA9;\";\n"},
      {"join", "@ @a a @& b c;\n", "ab c;\n"},
      {"protection from macros", "@ @m M 1\n@a @!M + M + `M + M` + M;\n", "M+1+M+M+1;\n"},
      {"outer definitions come first", "@ @a int a;\n@ @d F(x) x +\n1\n@u G\n",
       "#define F(x)x+ \\\n1\n#undef G  \nint a;\n"},
      {"a full line is spliced",
       "@ @a abcdefghi\nabcdefghij\nabcdefgh\xC3\xA9;\n",
       "abcdefghi\nabcdefghi\\\nj\nabcdefgh\xC3\xA9\\\n;\n",
       {"-ycb10"}},
      {"meta-comment", "@ @a\n@(\nsome text\n@)\nint a;\n", "/*\n\\\nsome text\n*/\nint a;\n"},
      {"directive", "@ @a\n@?omp parallel\nf();\n", "#pragma omp parallel \nf();\n"},
  };
  expect_written({"-c"}, "doc.c", rows);
}

TEST(CLines, MarksLeadBackToTheDocument) {
  const Scratch folder(Files{{"doc.duv", "@c\n@ @a\nf(@<A@>);\n@ @<A@>=\n1\n@ @<A@>=\n+2\n"}});
  folder.output_of({"mavogen0", "doc", "-Tv"});
  EXPECT_EQ(folder.read("doc.c"),
            "/* 1: */\n#line 2 \"doc.duv\"\n\nf(/* 2: */\n#line 4 \"doc.duv\"\n\n1\n/* :2 */\n"
            "/* 3: */\n#line 6 \"doc.duv\"\n\n+2/* :3 */\n#line 3 \"doc.duv\"\n);\n/* :1 */\n\n");
}

TEST(TexLines, AreBrokenWhereTexWillNotNotice) {
  const WrittenCase rows[] = {
      {"text and comments", "@ @a\n\\def\\a{<b> || \xC3\xA9} % kept\n% dropped\n\\b\n",
       "\\def\\a{<b> || \xC3\xA9} % kept\n\\b\n"},
      {"after a blank", "@ @a\nabcd efg hijkl\n", "abcd efg \nhijkl\n", {"-yxb10"}},
      {"before a control sequence", "@ @a\n\\abcd\\efghij\n", "\\abcd%\n\\efghij\n", {"-yxb10"}},
      {"a comment stays one", "@ @a\nx% abc defgh\n", "x% abc \n%defgh\n", {"-yxb10"}},
      {"by force",
       "@ @a\nabcdefghi\xC3\xA9k\n",
       "abcdefghi%\n\xC3\xA9k\n",
       {"-yxb10"},
       "Line had to be broken"},
  };
  expect_written({"-Lx"}, "doc.sty", rows);
}

TEST(VerbatimLines, KeepEveryCharacter) {
  const WrittenCase rows[] = {
      {"a makefile", "@ @m CC gcc\n@a\nall:  a.c\n\tCC -o 'x' `a>b` [\xC3\xA9] == 010\n",
       "all:  a.c\n\tgcc -o 'x' `a>b` [\xC3\xA9] == 010\n"},
      {"modules", "@ @a\na  @<B@> c\n@ @<B@>=b  b@ @a\nd\n", "a  b  b c\nd\n"},
  };
  expect_written({"-Lv"}, "doc.mk", rows);
}

TEST(Progress, CountsLinesAndTracesCharacters) {
  const Scratch folder(Files{{"doc.duv", "@c\n@ @a" + repeat(" a\n", 650)}});
  EXPECT_THAT(folder.output_of({"mavogen0", "doc", "-Tv", "-#"}),
              HasSubstr("\nWriting the output file(s):  (doc.c)....500.\nDone."));
  EXPECT_THAT(folder.output_of({"mavogen0", "doc", "-g"}), HasSubstr("c = 'a' (0x61)\n"));
}

}  // namespace
}  // namespace mavo::test
