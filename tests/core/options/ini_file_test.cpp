// The initialisation file, and where its words stand among those of the command line.

#include "support/harness.hpp"

namespace mavo::test {
namespace {

// Unknown options show, by their warnings, which words arrived and in what order.
Words words_obeyed(const Scratch& folder, const Words& command_line = {}) {
  // The warning reads: ! Unknown option "-G" ignored. The word stands between this beginning and
  // the last quotation mark of the line.
  constexpr std::string_view kWarning = "! Unknown option \"";
  Words words;
  for (const std::string& line :
       split_lines(folder.output_of(Words{"mavolines", "-yb"} + command_line))) {
    if (!line.starts_with(kWarning)) continue;
    // Searching for the closing mark from the end keeps a word whole even if it holds a quotation
    // mark itself.
    words.push_back(line.substr(kWarning.size(), line.rfind('"') - kWarning.size()));
  }
  return words;
}

TEST(IniFile, SurroundsTheCommandLine) {
  const Scratch folder(Files{{".mavo", "-G\n&J\n+K\n"}});
  // Words with "-" or "+" are obeyed before the command line and those with "&" after it. The
  // warnings show all of them with "-".
  EXPECT_EQ(words_obeyed(folder, {"-O", "+Q"}), (Words{"-G", "-K", "-O", "-Q", "-J"}));
}

TEST(IniFile, HasOneWordOnEachLine) {
  const std::pair<std::string, Words> kCases[] = {
      {"% comment\n \t\n  % indented comment\n-G", {"-G"}},
      {"-G and more % comment\n", {"-G and more "}},
      {"-G\r\n-J\r\n", {"-G", "-J"}},
      {"-G" + repeat("-", 300) + "\n-J\n", {"-G" + repeat("-", 197), "-J"}},
      {repeat("-G\n", 101), Words(100, "-G")},
  };
  // The last two rows show limits: a word is cut to 199 characters (2 + 197), and the 101st word
  // is dropped.
  for (const auto& [text, words] : kCases) {
    EXPECT_EQ(words_obeyed(Scratch(Files{{".mavo", text}})), words) << text;
  }
}

TEST(IniFile, CanBeNamedByTheEnvironment) {
  Scratch folder({{".mavo", "-G\n"}, {"other.ini", "-J\n"}});
  folder.set_env("MAVO_INI", "other.ini");
  EXPECT_EQ(words_obeyed(folder), Words{"-J"});
}

TEST(IncludeDirectories, ComeFromTheEnvironmentThenOptionsThenStyle) {
  // Both a.h and b.h lie in two directories, so the text that arrives shows which directory was
  // searched first.
  Scratch folder({{"doc.duv", "@i a.h\n@i b.h\n@i c.h\n"},
                  {"mavo.sty", "Idir \"style\"\n"},
                  {"env/a.h", "a from env\n"},
                  {"option/a.h", "a from option\n"},
                  {"option/b.h", "b from option\n"},
                  {"style/b.h", "b from style\n"},
                  {"style/c.h", "c from style\n"}});
  // The empty entry and the directory that does not exist must not stop the search from reaching
  // env.
  folder.set_env("MAVO_INCLUDES", ":nowhere:env");
  EXPECT_THAT(folder.output_of({"mavolines", "doc", "-Ioption"}),
              ContainsRegex("a from env.*b from option.*c from style"));
}

}  // namespace
}  // namespace mavo::test
