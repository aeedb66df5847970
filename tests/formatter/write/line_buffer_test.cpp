// Where the lines of the TeX file are broken.

#include "formatter/write/document.hpp"

namespace mavo::test::write {
namespace {

TEST(LineBuffer, BreaksWhereTeXWillNotNotice) {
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
  const struct {
    std::string line, tex;
  } cases[] = {
      {std::string(61, 'a'), std::string(59, 'a') + "%\naa\n"},
      {repeat("é", 31), repeat("é", 29) + "%\néé\n"},
      {"a" + repeat("語", 21), "a" + repeat("語", 19) + "%\n語語\n"},
      {std::string(62, '\\'), std::string(58, '\\') + "%\n\\\\\\\\\n"},
      {"%\\" + std::string(60, 'a'), "%\\" + std::string(57, 'a') + "%\n%aaa\n"},
  };
  for (const auto& c : cases) {
    const Formatted result = format("-yll60", c.line + "\n");
    EXPECT_THAT(result.tex, HasSubstr("\n" + c.tex));
    EXPECT_THAT(result.run.console, HasSubstr("! Line had to be broken (output l. "));
    EXPECT_EQ(result.run.status, 0);
  }
}

}  // namespace
}  // namespace mavo::test::write
