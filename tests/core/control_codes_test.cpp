// The letters of the control codes, and their listing.

#include "support/harness.hpp"

namespace mavo::test {
namespace {

// One line of the listing: two columns of 40 characters. A longer entry would be cut by `resize`.
std::string columns(std::string left, std::string right) {
  left.resize(40, ' ');
  right.resize(40, ' ');
  return left + right + '\n';
}

// The left column keeps the order of the request, across both options. The right one sorts the
// same five by name, and '?' comes before the letters. Unprintable characters appear in
// hexadecimal.
TEST(ControlCodes, AreListedByCharacterAndByName) {
  EXPECT_THAT(Scratch().output_of({"mavogen0", "-@*d", "-@a\x02\xE9"}),
              HasSubstr(columns("  [S] @* --- new_module", " @'0x02' --- ?") +
                        columns("  [D] @d --- definition", " @'0xe9' --- ?") +
                        columns("  [C] @a --- begin_code", "  [C] @a --- begin_code") +
                        columns(" @'0x02' --- ?", "  [D] @d --- definition") +
                        columns(" @'0xe9' --- ?", "  [S] @* --- new_module")));
}

// Each code stands in both columns, so 4 assigned ones give 8 separators, and all 128 characters
// give 256.
TEST(ControlCodes, TheListingCoversTheAssignedCharactersOrAll) {
  const Scratch folder;
  const std::string assigned = folder.output_of({"mavolines", "-@"});
  EXPECT_EQ(count_of(assigned, " --- "), 2 * 4);
  EXPECT_THAT(assigned, HasSubstr("@> --- (end of module name)"));
  EXPECT_EQ(count_of(folder.output_of({"mavolines", "-@**"}), " --- "), 2 * 128);
}

// The raw string leaves the octal escape for the reader of the style file to decode.
TEST(ControlCodes, TakeTheirLettersFromTheStyle) {
  const Scratch folder(Files{{"mavo.sty", R"(format "yY\351")"}});
  const std::string console = folder.output_of({"mavogen0", "-@yf"});
  EXPECT_THAT(console, HasSubstr("@y --- formatt"));
  EXPECT_THAT(console, HasSubstr("@f --- ?"));
}

// The first meaning of '*' stands, and the clash makes the run fail.
TEST(ControlCodes, ALetterCannotServeTwo) {
  const Result result = Scratch(Files{{"mavo.sty", "begin_code \"*\""}}).run({"mavogen0", "-@"});
  EXPECT_THAT(result.console, HasSubstr("! ccode['*'] already filled with \"new_module\"; "
                                        "not filled with \"begin_code\" = \"begin_code\".\n"));
  EXPECT_THAT(result.console,
              HasSubstr("!! Invalid control code mapping; check the style file mavo.sty"));
  EXPECT_EQ(result.status, 1);
}

}  // namespace
}  // namespace mavo::test
