// The style input, seen through the listings of option "-Z".

#include <algorithm>

#include "support/harness.hpp"

namespace mavo::test {
namespace {

// The lines of a listing that begin with `mark`.
Words rows_of(std::string_view console, std::string_view mark) {
  Words rows;
  for (const std::string& line : split_lines(console)) {
    if (line.starts_with(mark)) rows.push_back(line.substr(mark.size()));
  }
  return rows;
}

// In the doubled form, the option lists only what the style input set.
Result read_style(const std::string& text, const Words& options = {}) {
  return Scratch(Files{{"mavo.sty", text}}).run(Words{"mavolines", "--Z"} + options);
}

struct Case {
  std::string style;
  Words settings;
  std::string message;
  Words options;
};

void expect_cases(const std::vector<Case>& cases) {
  for (const auto& [style, settings, message, options] : cases) {
    SCOPED_TRACE(style);
    const Result result = read_style(style, options);
    EXPECT_EQ(rows_of(result.console, "* "), settings);
    EXPECT_THAT(result.console, HasSubstr(message));
    EXPECT_EQ(result.status, message.empty() ? 0 : 1);
  }
}

TEST(Style, ReadsEachKindOfValue) {
  expect_cases({
      {"suffix.Cpp = \"cc\" % comment\n", {"suffix_Cpp = \"cc\""}},
      {"cchar\n\t'+' lethead_flag -1", {"cchar = '+'", "lethead_flag = -1"}},
      {"line_char_C '\\''\r\n", {"line_char_C = '''"}},
      {R"(info "\101\x41\q\xg\"%")", {R"(info = "AAqxg"%")"}},
      {R"(info "\\\n\t\1\3771")", {R"(info = "\\\n\t\1\3771")"}},
      {"info \"one \\\ntwo\\\\\"", {R"(info = "one two\\")"}},
      {R"(limbo "a" limbo "b" limbo_end "c")", {R"(limbo = "a\nb")", R"(limbo_end = "c")"}},
      {R"(ext_duv " w  duv")", {R"(ext_duv = "w duv")"}},
      {R"(suffix_N "for" suffix_FORTRAN "F")", {R"(suffix_FORTRAN = "F")", R"(suffix_N = "F")"}},
      {"line_length_N 100", {"line_length_N = 100"}},
      {"color_mode 1", {"color_mode = 0"}},
  });
}

TEST(Style, SalvagesWhatItCanAfterAMistake) {
  expect_cases({
      {"Info \"a\" xchr \"b\"\nmacros \"c\"",
       {"macros = \"c\""},
       "Invalid style-file keyword; skipping remainder of line"},
      {"info \"a\" 5\nmacros \"c\"", {"info = \"a\""}, "Was expecting keyword or comment here"},
      {"info \"a\" macros #\nxchr \"c\"",
       {"info = \"a\""},
       "Invalid style-file field",
       {"-pxchr\"\""}},
      {"paren_num \" 12x\"", {"paren_num = 12"}, "keyword \"paren_num\" has wrong type"},
      {"paren_num 12L", {"paren_num = 12"}, "keyword \"paren_num\" has wrong type"},
      {"macros\n", {}, "keyword \"macros\" has wrong type"},
      {"info \"a\nxchr \"b\\", {"info = \"a\"", "xchr = \"b\""}, "Missing '\"' inserted"},
      {"cchar '0'", {"cchar = '&'"}, "Invalid continuation character '0'; '&' assumed"},
      {"line_length_N 59", {"line_length_N = 72"}, "Invalid line length; 72 assumed"},
      {"line_length_N 4294967376", {"line_length_N = 72"}, "Invalid line length; 72 assumed"},
      {repeat(" ", 300) + "info \"a\"", {"info = \"a\""}, "too long; max is 300 characters"},
      {"",
       {"info = \"a\""},
       "too long; max is 100 characters",
       {"-ysb100", "-p" + repeat(" ", 100) + "info \"a\""}},
      {"info \"" + repeat("x", 60) + "\\\n" + repeat("x", 40),
       {"info = \"" + repeat("x", 99) + "\""},
       "Buffer overflow",
       {"-ysb100"}},
  });
}

TEST(Style, MessagesShowThePlace) {
  const std::string console = read_style("\ninfo \"a\" bad 1\n", {"-p", "-pworse 2"}).console;
  EXPECT_THAT(console, HasSubstr("! (STYLE):  Invalid style-file keyword; skipping remainder of "
                                 "line.  (l. 2 of style file mavo.sty)\n"
                                 "info \"a\" bad\n"
                                 "             1\n"));
  EXPECT_THAT(console, HasSubstr("(l. 2 of style file parameter buffer)\nworse\n"));
}

TEST(Style, AnUnknownColourIsOnlyAWarning) {
  const Result result = read_style("color_error \"Red\"");
  EXPECT_THAT(result.console,
              HasSubstr("! Color name \"Red\" is invalid; replaced by \"default\""));
  EXPECT_EQ(result.status, 0);
}

TEST(Style, SourcesAreReadInOrder) {
  const Scratch folder(
      {{".mavo", "&plimbo \"last\"\n-plimbo \"first\"\n"}, {"mavo.sty", "limbo \"file\"\n"}});
  EXPECT_EQ(rows_of(folder.output_of({"mavolines", "--Z", "-plimbo \"command\""}), "* "),
            Words{R"(limbo = "first\nfile\ncommand\nlast")"});
}

TEST(Style, FindsItsFile) {
  Scratch folder({{"sub/doc.duv", ""},
                  {"mavo.sty", "info \"here\""},
                  {"sub/mavo.sty", "info \"beside\""},
                  {"sub/mine", "info \"mine\""},
                  {"styles/mavo.sty", "info \"shared\""}});
  const auto info = [&](const Words& options) {
    return rows_of(folder.output_of(Words{"mavolines", "sub/doc", "--Z"} + options), "* info = ");
  };
  EXPECT_EQ(info({}), Words{"\"beside\""});
  folder.set_env("MAVO_STYLE_DIR", "styles");
  EXPECT_EQ(info({}), Words{"\"shared\""});
  EXPECT_EQ(info({"-z."}), Words{"\"here\""});
  EXPECT_EQ(info({"-zmine", "-e"}), Words{"\"mine\""});
  EXPECT_EQ(info({"-z"}), Words{});

  const Result missing = folder.run({"mavolines", "sub/doc", "-zgone"});
  EXPECT_THAT(missing.console, HasSubstr("Can't open style file \"sub/gone\""));
  EXPECT_EQ(missing.status, 1);
}

TEST(StyleListing, ShowsEveryKeywordOnceInOrder) {
  Words keywords;
  for (const std::string& row : rows_of(Scratch().output_of({"mavolines", "-Z"}), "  ")) {
    keywords.push_back(row.substr(0, row.find(' ')));
  }
  EXPECT_EQ(keywords.size(), 254U);
  EXPECT_EQ(std::ranges::adjacent_find(keywords, std::greater_equal()), keywords.end());
}

TEST(StyleListing, ShowsTheDefaultsThenTheChanges) {
  EXPECT_THAT(Scratch().output_of({"mavolines", "-Zencap.p", "-pencap_prefix \"x\""}),
              HasSubstr("Default style-file parameters beginning with \"encap.p\"\n"
                        " (null or empty values for colors and @ command codes are misleading):\n"
                        "  encap_prefix = \"\\\\M\"\n"
                        "Modified style-file parameters beginning with \"encap.p\":\n"
                        "* encap_prefix = \"x\"\n"));
  EXPECT_THAT(Scratch().output_of({"mavolines", "-Zencap.p", "-PT"}),
              HasSubstr("  encap_prefix = \"\"\n"));
}

}  // namespace
}  // namespace mavo::test
