// Options that show only in the output files, and the options of a document's language commands.

#include "support/harness.hpp"

namespace mavo::test {
namespace {

// One section in C and one in TeX, so that mavogen0 has two output files to write: doc.c and
// doc.sty.
const Files kTwoLanguages = {{"doc.duv", "@c\n@ @a\nint in_c;\n@ @a\n@Lx\n\\intex\n"}};

TEST(Redirection, NamesTheOutputFiles) {
  // The lists include the document itself. In a file name "#" stands for the document's name, so
  // "#2.h" gives doc2.h, and "->" alone leaves no output file.
  const std::pair<Words, Words> kCases[] = {
      {{"mavogen0", "doc"}, {"doc.c", "doc.duv", "doc.sty"}},
      {{"mavogen0", "doc", "->c=#2.h"}, {"doc.duv", "doc.sty", "doc2.h"}},
      {{"mavogen0", "doc", "->c+=other.h", "-=x="}, {"doc.c", "doc.duv"}},
      {{"mavogen0", "doc", "-=all"}, {"all", "doc.duv"}},
      {{"mavogen0", "doc", "->"}, {"doc.duv"}},
      {{"mavodoc", "doc", "-x", "-=#2.tex"}, {"doc.duv", "doc2.tex"}},
  };
  for (const auto& [command, files] : kCases) {
    // A fresh folder for each command, or the files of an earlier one would be listed too.
    const Scratch folder(kTwoLanguages);
    folder.output_of(command);
    EXPECT_EQ(folder.list(), files) << command.back();
  }
}

TEST(CommandLineEcho, IsEscapedOnlyForTeX) {
  const Scratch folder(kTwoLanguages);
  folder.output_of({"mavogen0", "doc", "-Ia_b#c"});
  folder.output_of({"mavodoc", "doc", "-Ia_b#c"});
  EXPECT_THAT(folder.read("doc.c"), ContainsRegex("COMMAND LINE: \".*mavogen0 doc -Ia_b#c\""));
  EXPECT_THAT(folder.read("doc.tex"), HasSubstr("mavodoc doc -Ia\\_b\\#c\"} "));
}

TEST(Options, ShapeTheCode) {
  struct Case {
    std::string language_command;
    Words options;
    std::string code;
  };
  // The rows with N follow the macro: defined by "-m", dropped again by "--m", or replaced by
  // "--u". Those with "-t" shorten the name: six characters of long_name are long_n, but longna
  // once the underscore is removed.
  const Case kCases[] = {
      {"@c", {"-mN=3"}, "long_name[3]"},         {"@c", {"-mN 1==2"}, "long_name[1==2]"},
      {"@c", {"-mN=3", "--mN"}, "long_name[N]"}, {"@c", {"-mN=3", "-uN", "--uN=4"}, "long_name[4]"},
      {"@c[-mN=5 -tc6]", {}, "long_n[5]"},       {"@c++", {"-tc4c+=6{_}"}, "longna[N]"},
  };
  for (const auto& [language_command, options, code] : kCases) {
    const Scratch folder(Files{{"doc.duv", language_command + "\n@ @a\nlong_name[N]\n"}});
    // "->" sends the code to the console, where output_of can pick it up.
    EXPECT_THAT(folder.output_of(Words{"mavogen0", "doc", "->"} + options), HasSubstr(code));
  }
}

TEST(LanguageCommand, ReportsWrongArguments) {
  struct Case {
    std::string text;
    std::string message;
    int status;
  };
  // 101 times "-k " breaks the limit on the number of arguments, while 170 times, or 510
  // characters, is stopped by the size of the buffer.
  const Case kCases[] = {
      {"@c[-G", "! Unknown option \"-G\" ignored.", 0},
      {"@n8[other]", "! File name \"other\" is not allowed as optional argument; ignored.", 0},
      {"@c[" + repeat("-k ", 101) + "]", "optional arguments; must be < 100", 1},
      {"@c[" + repeat("-k ", 170) + "]", "arg buffer bytes contents too long.", 1},
      {"@ See |@c|.", "Code mode ended during unbracketed optional argument.", 1},
  };
  for (const auto& [text, message, status] : kCases) {
    const Result result = Scratch(Files{{"doc.duv", text + "\n@ @a\n"}}).run({"mavodoc", "doc"});
    EXPECT_THAT(result.console, HasSubstr(message));
    EXPECT_EQ(result.status, status) << text;
  }
}

}  // namespace
}  // namespace mavo::test
