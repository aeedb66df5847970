// What the tokens, comments and definitions of each language look like in TeX.

#include "formatter/write/document.hpp"

namespace mavo::test::write {
namespace {

// The first section of a document is number 1, so a name defined in the first of two joined parts
// is marked with 1 in both.
std::string code(std::string_view text) { return "@ @a\n" + std::string(text) + "\n"; }

// Fortran hides the semicolons that end its statements unless -np is given, as `goto 10` shows.
TEST(Tokens, InEachLanguage) {
  // Operators are cut as long as possible, so `>>=` is one token and not three. Neighbouring dot
  // operators are still told apart: `.and..not.` gives two. `@@` stands for one `@`, also in
  // verbatim text, while a single one in a string is kept but reported. Ratfor's output file is
  // `doc.f`, since its code is turned into Fortran.
  const Case cases[] = {
      {"C operators", "-c", code("a=b%c<<d>>e^f|g&&h||!i!=j->k;"),
       R"(\|a=\|b\MOD\|c\LL\|d\GG\|e\^\|f\OR\|g\QW\|h\QV\QR\|i\QI\|j\MG\|k;)"},
      {"C assignments", "-c", code("a+=b-=c*=d/=e%=f^=g&=h|=i>>=j<<=k;"),
       R"(\|a\Qcp\|b\Qcm\|c\Qcs\|d\Qcv\|e\Qcd\|f\Qcx\|g\Qca\|h\Qco\|i\Qcg\|j\Qcl\|k;)"},
      {"C constants", "-c", code("f(0x1F)(017)(2L);"), R"((\QO{\`1F})(\QO{\~17})(\QO{2\#1}))"},
      {"C string", "-c", code(R"(s="a, b*%{@@\n";)"), R"(\.{"a\1\ b\ast \%\{@\\n"})"},
      {"C preprocessor", "-c", code("x;\n#define A(b) #b"), "\\4\\&{\\#define}"},
      {"C++", "-c++", code("a::bc(x);"), R"(\|a\CC\\{bc}(\|x);)"},
      {"Fortran", "-n", code("      a=b.ne.c.and..not.d//e**2"),
       R"(\|a=\|b\QI\|c\QW\QR\|d\SlSl\|e\EE{\QO{2}}{}$\par)"},
      {"Fortran semicolons", "-np", code("      goto 10"), "\\QO{10};"},
      {"Fortran label", "-n", code("10    continue"), R"(\Qlbl{\QO{10}\Colon\ }\&{continue})"},
      {"Fortran-90", "-n9 -n&", code("p=>(/a/)"), R"(\|p\QPtr\LS\|a\SR)"},
      {"Ratfor", "-r", code("x=a>=b;"), "{doc.f}%\n${}\\|x=\\|a\\QG\\|b;{}$\\par"},
      {"TeX", "-Lx", code("\\def\\a #1{b}"), R"(\.{\\def\\a\2\#1\{b\}})"},
      {"verbatim", "-Lv", code("a: *.c\n\tcc @@ $<"),
       "\\QBM\\Begintt\n\na: *.c\n\tcc @ $<\n\\Endtt\\QEM\\par"},
      {"switch", "-c", code("a; @n\n      call b"), "\\LANGUAGE{N}"},
      {"lone @", "-c", code("s=\"a@b\";"), "\\.{\"a@b\"}", "Double @ should be used in strings"},
      {"unknown operator", "-n", code("      a=b.foo.c"), R"(\|b\Qunknown{.FOO.}\|c)",
       "Unidentifiable dot constant in language FORTRAN.  Missing @v?"},
  };
  expect_tex(cases);
}

// Where several breaks meet, only the strongest is written: an empty line between two `@/` leaves
// a single `\7`.
TEST(Tokens, Commands) {
  // Code within a paragraph must not break the line by itself, so there `@|` vanishes and `@/`
  // shrinks to a blank. In a meta comment the text is kept as it stands, except that `@;`
  // disappears and `@@` becomes `@`. Preprocessor commands end with their line, or earlier if a
  // new section begins. A misplaced `@d` is dropped with a message, and what follows it is still
  // set as code.
  const Case cases[] = {
      {"line break", "-c", code("a@/b"), "\\|a\\6\n\\|b"},
      {"the strongest break wins", "-c", code("a@/\n\n@/b"), "\\|a\\7\n\\|b"},
      {"no break", "-c", code("a;@~b;"), "\\|a;\\ \\|b;"},
      {"a last big break", "-c", code("a;\n"), "\\|a;\\QY\\par"},
      {"optional break", "-c", code("a@|b"), "\\|a\\30\\|b"},
      {"none in a paragraph", "-c", "@ |a@|b@/c|\n", "\\|a\\|b{}$ \\|c"},
      {"TeX and verbatim", "-c", code("@t\\it a@>@=b_c@>"), R"(\hbox{\it a}\={b\_c})"},
      {"meta comment", "-c", code("a;\n@(\n b*c@;@@\n@)\nd;"),
       "\\6\n\\QBM\\Begintt\n\n b*c@\n\\Endtt\\QEM\\6\n\\|d;"},
      {"output file", "-c", code("@O a_b.c") + code("x;"),
       "\\QM2. \\QY\\QP \\Qunnamed{code}{a\\_b.c}"},
      {"conditional", "-c", code("a;\n@#if b\nc;\n@#endif"),
       "\\6\n\\QE:if:\\|b\\QPs\\6\n\\|c;\\6\n\\QE:endif:\\QPs\\par"},
      {"conditional in TeX", "-Lx", code("@#if a+b\n@#endif"), "\\QE:endif:\\QPs\\par"},
      {"deferred macro", "-c", code("@m A(b,...) @<M@> c\nd;"),
       "\\QMd$\\|A(\\|b,\\dots) $\\5\n\\QX0:M\\X \\X\\|c\\QPs\\6\n\\|d;"},
      {"section ends a command", "-c", code("@#if a @ next"), "\\QM2. next"},
      {"misplaced", "-c", code("a; @d b;"), "\\|b;", "You can't do that in code text"},
  };
  expect_tex(cases);
}

TEST(Tokens, Fonts) {
  // The last two settings choose the fonts of names defined with `@d` and with `@m`, so that in
  // the first case ab and CD show which command defined them.
  const std::string_view fonts = R"(-c -PL -pformat_outer_macro="\\d" -pformat_DUV_MACRO="\\m")";
  // In `\QIN1{0}` and `\QIN1{1}` the number behind `\QIN` is the section of the definition. The
  // braces tell a name in its own section from one used in a later section. A component after `%`
  // is no built-in function: in `ab%sum = sum(...)` only the second `sum` gets that font. `@w`
  // replaces the look of a name, and a lone `.` stands for a macro of the same name. Option -o
  // switches `@v` off, and the plus is then set as usual.
  const Case cases[] = {
      {"by kind", fonts, "@ @d ab\n@m CD\n" + code("x a_b A_1 ab CD sin"),
       R"(\|x\>{a\_b}\QUC{A\_1}\d{ab}\m{CD}\@{sin})"},
      {"defined here", "-c", code("@[ab;") + code("ab;"), R"(\\{ab}\QIN1{0};)"},
      {"defined elsewhere", "-c", code("@[ab;") + code("ab;"), R"(\\{ab}\QIN1{1};)"},
      {"no marks", "-c -f", code("@[ab;"), R"(\\{ab};)"},
      {"a component has none of its own", "-n9 -n&", code("ab%sum = sum(ab%count)"),
       R"(\\{ab}\MOD\\{sum}=\@{sum}(\\{ab}\MOD\\{count}))"},
      {"@w", "-c", "@ @w ab \\A\n@W cd .\n" + code("ab cd"), R"(\\{\A}\cd)"},
      {"@v", "-c", "@ @v + \"p\" *\n" + code("a+b"), R"(\|a\Qb{PLUS}{C}\|b)"},
      {"@v unused", "-c -o", "@ @v + \"p\" *\n" + code("a+b"), R"(\|a+\|b)"},
  };
  expect_tex(cases);
}

TEST(Tokens, BytesBeyondASCIIPassThrough) {
  std::string all;  // their second bytes are all that the formatter's own codes could be
  // 0xC3 followed by a byte from 0x80 to 0xBF is a complete two-byte character, so this text is
  // valid UTF-8.
  for (int byte = 0x80; byte < 0xC0; ++byte) all += {'\xC3', static_cast<char>(byte)};
  // These two take three and four bytes.
  all += "語😀";
  // At 11 bytes it is short enough to be a string without break marks, which would split the
  // expected text.
  const std::string some = "ëîïñ語";
  std::string latin1;  // not UTF-8 at all, in lines short enough to stay whole
  // A newline after every sixteenth byte gives eight lines.
  for (int byte = 0x80; byte <= 0xFF; ++byte)
    latin1 += {static_cast<char>(byte), byte % 16 == 15 ? '\n' : ' '};
  // The same bytes go through each path that copies text. In `\xFF done` the blank also ends the
  // hexadecimal escape, which would otherwise swallow the d.
  const Case cases[] = {
      {"comment", "-c", code("/*" + all + "*/"), "\\QC{" + all + "}"},
      {"meta comment", "-c", code("@(\n" + all + "\n@)"), "\n" + all + "\n"},
      {"verbatim text", "-c", code("@=" + all + "@>"), "\\={" + all + "}"},
      {"module name", "-c", code("@<" + all + "@>"), ":" + all + "\\X"},
      {"string", "-c", code("\"" + some + "\""), "\\.{\"" + some + "\"}"},
      {"identifier", "-c", code(some), "\\\\{" + some + "}"},
      {"Latin-1 commentary", "-c", "@ " + latin1 + "\xFF done\n",
       "\\QM1. " + latin1 + "\xFF done\n"},
  };
  expect_tex(cases);
}

TEST(Tokens, ALongListIsNoDeepNesting) {
  // The stack has 50 levels. The elements of a list stand side by side, so 1200 of them must fit,
  // and all of them must come out again.
  const Formatted list = format("-c -ykw50", code("int a[] = {" + repeat("1,\n", 1200) + "};"));
  EXPECT_EQ(list.run.status, 0) << list.run;
  EXPECT_EQ(count_of(list.tex, "\\QO{1}"), 1200);

  // Real nesting, by contrast, needs a level for each parenthesis, and 60 are too many.
  const Formatted nest = format("-c -ykw50", code(repeat("(", 60) + "a" + repeat(")", 60)));
  EXPECT_THAT(nest.run.console, HasSubstr("Too many stack levels"));
}

// The text of a comment becomes the argument of a macro, so whatever the author writes, its braces
// must balance in the output.
TEST(Comments, InEachLanguage) {
  const Case cases[] = {
      {"long", "-c", code("a; /* b*\n\tc@@\\} */ d;"), "\\|a;\\5\n\\QC{ b* c@\\} }\\6\n\\|d;"},
      {"short", "-c", code("a; // b */ \nd;"), "\\Qc{ b }\\6\n\\|d;"},
      {"with code", "-c", code("/* {\\it |ab|} c */"), R"(\QC{ {\it \QCD{ \\{ab}}} c })"},
      {"backslash before the end", "-c", code("/* a\\*/ b;"), "\\QC{ a\\ }\\6\n\\|b;"},
      {"Fortran", "-n", code("      a\nC b; c\n      d"), "\\|a\\5\n\\Qc{b; c}\\6\n\\|d"},
      {"Fortran-90 continued", "-n9 -n& -n!", code("a & ! b\n! c\nd"),
       "\\|a\\5\n\\Qc{ b}\\6\n\\Qc{ c}\\6\n\\|d"},
      {"TeX", "-Lx", code("a% b%\n  % c\td\ne"), "\\QC{ b\\%  c\\quad d }"},
      {"TeX joint", "-Lx", code("a%\nb"), "\\Qx{ }"},
      {"directive", "-c", code("@?omp a_b\\_"), R"(\QCDIR{\#pragma\ omp\ a\_b\\\_})"},
      {"open brace", "-c", code("// {a"), "\\Qc{ {a }}", "Braces don't balance in comment"},
      {"extra braces", "-c", code("/* }} |a| b */"), " b }", "Braces don't balance in comment"},
      {"command", "-c", code("/* a @ next"), "\\QM2. next", "Illegal use of @ in comment"},
      {"open bar", "-c", code("/* |a\n@ next"), "\\QM2. next", "Missing '|' after code text"},
      {"no end", "-c", code("/* a"), "\\QC{ a  }", "Input ended in mid-comment"},
  };
  expect_tex(cases);
}

// Capital letters in the commands lead to capital letters in the macros, `\Qd` for `@d` and `\QD`
// for `@D`.
TEST(Definitions, EachKind) {
  // The extra space `\QY` appears only if commentary comes first. The field between the colons is
  // empty unless the definition's language differs from the document's: `@n` in a C document gives
  // `\Qd:N:`. Option -Wd leaves out `@d` and keeps `@m`. In the last five cases the definition is
  // incomplete or malformed: a message says so, and the part that could be read is set
  // nevertheless, so the fault can be seen in print.
  const Case cases[] = {
      {"after commentary", "-c", "@ Text.\n@d A b\n@D B\n",
       "Text.\n\\QY\\QP "
       "\\Qunnamed{defs}{doc.c}%\n\\Qd::$\\|A$\\5\n\\|b\\par\n\\QP\\QD::$\\|B$\\par"},
      {"without commentary", "-c", "@ @u A\n", "\\QM1. \\QP\\QUd::$\\|A$"},
      {"parameters", "-c", "@ @m A(b,...) c\n", "\\QMd$\\|A(\\|b,\\dots)~$\\5\n\\|c\\par"},
      {"no parameters", "-c", "@ @M A()\n", "\\QMD$\\|A(\\,)~$"},
      {"automatic", "-r", "@ @m[pf] A\n", "\\QMd\\Qauto[pf]$\\|A$"},
      {"recursive", "-c", "@ @m* A\n", R"(\QMd$\ast $ $\|A$)"},
      {"among verbatim text", "-Lv", "@ @m $a_b\n", R"(\QMd$\\{\$a\_b}$)"},
      {"another language", "-c", "@ @n\n@d a b\n", "\\Qd:N:\\|a\\|b\\par"},
      {"TeX", "-Lx", "@ @d \\a{b}\n", "\\\\a\\{b\\}"},
      {"conditions", "-c", "@ @#ifdef A\n@#else\n", "\\QE:ifdef:$\\|A$\\par\n\\QP\\QE:else:\\par"},
      {"@f", "-c", "@ @f ab int\n", "\\QP\\Qf::\\\\{ab}\\ \\\\{int}\\par"},
      {"@f of a character", "-Lx", "@ @F `\\_ 11\n", R"(\QF::\.{`\\\_}\ \QO{11})"},
      {"@v", "-n", "@ @v .in. \"e\" +\n", R"(\Qv::\.{.IN.}{}$ ${}\.{"e"}{}$ ${}{+})"},
      {"@w", "-c", "@ @w a_b .\n", R"(\Qw::\\{a\_b}\QTeX{\a_b} ${}\.{\\a\_b})"},
      {"hidden", "-c -Wd", "@ @d A\n@m B\n", "\\QM1. \\QP\\QMd$\\|B$"},
      {"half a format", "-c", "@ @f ab\n", "\\\\{ab}", "Improper format definition"},
      {"no string", "-c", "@ @l a\n", "\\Ql::", "A string must follow @l"},
      {"no name", "-c", "@ @d 1\n", "\\QO{1}", "Improper macro definition: expected identifier"},
      {"bad list", "-c", "@ @m A(1)\n", "\\QO{1}", "unrecognized token in argument list"},
      {"bad ellipsis", "-c", "@ @m A(...b)\n", "\\|b", "expected ')' after ellipsis"},
  };
  expect_tex(cases);
}

}  // namespace
}  // namespace mavo::test::write
