// Where the lines of the TeX file are broken.

#include "formatter/write/document.hpp"

namespace mavo::test::write {
namespace {

TEST(LineBuffer, BreaksWhereTeXWillNotNotice) {
  // At 60 characters a line can't hold both the 50 and the 20 letters. TeX reads a line end as a
  // blank, so a break may replace a blank, but anywhere else it needs a `%` before it. The rest of
  // a broken comment needs a `%` of its own, or TeX would set it as text.
  const std::string a50(50, 'a');
  const std::string b20(20, 'b');
  const Case cases[] = {
      {"at the last blank", "-yll60", a50 + "   " + b20 + "\n", "\n" + a50 + "\n" + b20 + "\n"},
      {"before a control word", "-yll60", "x " + a50 + "\\" + b20 + "\n",
       "\nx " + a50 + "%\n\\" + b20 + "\n"},
      {"not between two backslashes", "-yll60", a50 + "\\\\" + b20 + "\n",
       "\n" + a50 + "%\n\\\\" + b20 + "\n"},
      {"a comment stays one", "-yll60", "% " + a50 + " " + b20 + "\n",
       "\n% " + a50 + "\n%bbbbbbb%bbbbbbbbbbbbb\n"},
      {"so does one behind text", "-yll60", "x % " + a50 + " " + b20 + "\n",
       "\nx % " + a50 + "\n%" + b20 + "\n"},
      {"and one that has been carried over", "-yll60",
       "@ " + a50 + " xx% " + a50 + " " + b20 + "\n", "\nxx% " + a50 + "\n%" + b20 + "\n"},
      {"a per cent sign is none", "-yll60", "5\\% " + a50 + " " + b20 + "\n", "\n" + b20 + "\n"},
  };
  expect_tex(cases);
}

TEST(LineBuffer, CutsWithAWarningButNeverInsideACharacter) {
  // With no good place to break, a line is cut to 59 bytes and a `%`. Of the two-byte `é`, 29 fill
  // 58 bytes and a thirtieth would need 60; `a` and 19 three-byte characters also make 58.
  // Backslashes stay in pairs, so 58 of them go on the first line, not 59.
  const std::string sections = "@ One.\n@c\nint f(void)\n{ return 0; }\n@ Two.\n@\n";
  const struct {
    std::string line, tex;
    std::string before = {};                         // The document before the line.
    std::string Formatted::*file = &Formatted::tex;  // The file that holds the line.
  } cases[] = {
      {std::string(61, 'a'), std::string(59, 'a') + "%\naa\n"},
      {repeat("é", 31), repeat("é", 29) + "%\néé\n"},
      {"a" + repeat("語", 21), "a" + repeat("語", 19) + "%\n語語\n"},
      {std::string(62, '\\'), std::string(58, '\\') + "%\n\\\\\\\\\n"},
      {"%\\" + std::string(60, 'a'), "%\\" + std::string(57, 'a') + "%\n%aaa\n"},
      {std::string(61, 'a'), std::string(59, 'a') + "%\naa\n", sections},
      {"@ @^" + std::string(61, 'a') + "@>", "\\:{" + std::string(56, 'a') + "%\naaaaa}, 1.\n", "",
       &Formatted::index},
  };
  for (const auto& c : cases) {
    const Formatted result = format("-yll60", c.before + c.line + "\n");
    const std::string& file = result.*c.file;
    // The line break in front ties the match to the start of a line. It is counted below as well:
    // if two other breaks come before it, the count is 3 and the line is number 4.
    const std::size_t start = file.find("\n" + c.tex);
    ASSERT_NE(start, std::string::npos) << file;
    // The warning names the line of its file where the line that was cut begins.
    const int line = count_of(file.substr(0, start + 1), "\n") + 1;
    EXPECT_THAT(result.run.console,
                HasSubstr("! Line had to be broken (output l. " + std::to_string(line) + "):\n"));
    // A cut line is only a warning and leaves the exit status alone.
    EXPECT_EQ(result.run.status, 0);
  }
}

}  // namespace
}  // namespace mavo::test::write
