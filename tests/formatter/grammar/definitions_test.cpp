// The definitions that the grammar finds, as the index and the marks on names show them.

#include "formatter/grammar/layout.hpp"

namespace mavo::test::grammar {
namespace {

// The names whose index entries are underlined.
Words defined_names(const std::string& index) {
  Words names;
  for (const std::string& line : split_lines(index)) {
    // An entry reads like `\\{name}, 1.`, and an underlined section number puts `\[` right behind
    // the comma. Names that are merely used lack it and drop out here.
    if (line.find(", \\[") == std::string::npos) continue;
    // If the line has no brace, npos + 1 wraps to 0 and the whole line comes back as the name. The
    // cases therefore define names of two letters or more, which are set in braces.
    const std::size_t start = line.find('{') + 1;
    names.push_back(line.substr(start, line.find('}') - start));
  }
  return names;
}

struct Case {
  std::string_view name;
  std::string_view options;
  std::string_view code;
  // Separated by blanks and in the order of the index, not of the code: `ff gg ll pp`, although pp
  // comes before ll and gg in the source.
  std::string_view defined;
};

// Names that begin with `used` stand where something is used. One that turns up among the defined
// names means that a use was taken for a definition.
const Case kCases[] = {
    {"variables", "-c", "int aa = used, *bb; used2;", "aa bb"},
    {"functions, parameters and labels", "-c", "int ff(int pp) { ll: used(); } gg() {}",
     "ff gg ll pp"},
    {"macros and types", "-c", "#define MM used\ntypedef int TT; struct used2 { TT mm2; };",
     "MM mm2 TT"},
    {"C++ types", "-c++", "class AA {}; struct BB {}; namespace nn {}", "AA BB nn"},
    {"operators", "-c++", "int operator<=(int); void *operator new(int);", "$\\QL$ new"},
    {"a comment behind an operator", "-c++", "int operator<= /* |a| */ (int);", "$\\QL$"},
    {"conversion operators", "-c++",
     "typedef int TT; struct SS { operator int(); operator TT(); };", "SS TT"},
    {"conversion operators of several words", "-c++",
     "struct SS { operator unsigned int(); operator const char *(); operator int *(); };", "SS"},
    {"Fortran", "-n",
     "      subroutine ss(used)\n      real xx\n      common /cc/ used2\n      end", "cc ss xx"},
    {"derived type", "-n9 -n&", "type tt\ninteger :: ii = used\nend type", "ii tt"},
};

TEST(FoundDefinitions, AreUnderlined) {
  for (const Case& c : kCases)
    EXPECT_EQ(defined_names(format_code(c.options, c.code).index), split_words(c.defined))
        << c.name;
}

TEST(FoundDefinitions, TypeNamesLastButMacrosStay) {
  // The typedef in section 1 makes tt a type name in section 2, set in the font of keywords. MM is
  // in the same typedef but was a macro first, so it keeps the font it had.
  const std::string tex = format_document("-c", R"(@ Types.
@d MM int
@a
typedef int first, tt, MM;
@ Uses.
@a
tt a; MM b;
)")
                              .tex;
  EXPECT_THAT(tex, HasSubstr("\\&{tt}"));
  EXPECT_THAT(tex, HasSubstr("\\QUC{MM}"));
}

TEST(FoundDefinitions, FunctionKeepsItsFirstSection) {
  // The code between bars in section 1 defines nothing. Section 2 does, so the repeat in section 3
  // draws a warning, and the run still ends with 0.
  const Typeset result = format_document("-c -pmark_defined_fcn_name=1", R"(@ Not yet: |ff() {}|.
@ First.
@A
int ff(void) {}
@ Second.
@A
int ff(void) {}
)");
  EXPECT_THAT(result.run.console,
              HasSubstr("\n! (MAVODOC):  Implicit phase 2 declaration of `ff' at module 3 repeats "
                        "or conflicts with previous declaration at module 2.\n"));
  EXPECT_EQ(result.run.status, 0);
  // The tex holds the part in section 3, so this mark on ff points back to section 2.
  EXPECT_THAT(result.tex, HasSubstr("{ff}\\QIN2{2}"));
}

}  // namespace
}  // namespace mavo::test::grammar
