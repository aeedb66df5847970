// Random programs print the same in Ratfor as in C. The first eight seeds cover both dialects, both
// kinds of semicolon, statements that go on over lines and statements that do not, and echo
// comments on and off; MAVO_RATFOR_SEEDS=1000 asks for more.

#include <cstdint>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>

#include "ratfor/random_program.hpp"
#include "ratfor/ratfor_support.hpp"

namespace mavo::test {
namespace {

std::uint32_t seed_count() {
  const char* wanted = std::getenv("MAVO_RATFOR_SEEDS");
  return wanted != nullptr ? static_cast<std::uint32_t>(std::stoul(wanted)) : 8;
}

class RatforSeed : public testing::TestWithParam<std::uint32_t> {};

TEST_P(RatforSeed, PrintsWhatItsTwinInCPrints) {
  const RandomProgram program = random_program(GetParam());
  SCOPED_TRACE(program.options + "\n" + program.ratfor);

  const Scratch folder(Files{{"t.c", program.c}});
  folder.output_of({"gcc", "t.c", "-o", "t"});
  EXPECT_EQ(printed_by(translate(program.ratfor, program.options, program.definitions)),
            split_words(folder.output_of({"./t"})));
}

// Wherever the program stops, some construct is still open, if only the program unit.
TEST_P(RatforSeed, CutShortEndsWithAMessage) {
  const RandomProgram program = random_program(GetParam());
  const std::size_t modules = program.ratfor.find("\n@ \n");
  const std::size_t end = (modules == std::string::npos ? program.ratfor.size() : modules) - 2;
  const std::size_t begin = program.ratfor.find('{', program.ratfor.find("program main")) + 1;
  std::mt19937 random(GetParam());
  const std::size_t cut = begin + random() % (end - begin);
  const std::string text = program.ratfor.substr(0, cut);
  SCOPED_TRACE(program.options + "\n" + text);

  const Translation translation = translate(text, program.options, program.definitions);
  EXPECT_EQ(translation.status, 1);
  EXPECT_THAT(translation.console, HasSubstr("Output ended"));
  EXPECT_THAT(translation.fortran, HasSubstr("RATFOR ERROR"));
}

// Marks and the blank lines that keep statements at their lines are all that "--#" adds.
std::string without_marks(const std::string& fortran) {
  static const std::regex kMark(R"([*!]line \d+ ".*"|[C!]\* :?\d+:? \* )");
  std::string kept;
  for (const std::string& line : split_lines(fortran)) {
    if (line.find_first_not_of(' ') == std::string::npos || std::regex_match(line, kMark)) continue;
    kept += line + '\n';
  }
  return kept;
}

TEST_P(RatforSeed, MarksChangeNoStatement) {
  const RandomProgram program = random_program(GetParam());
  SCOPED_TRACE(program.options + "\n" + program.ratfor);
  const Translation plain = translate(program.ratfor, program.options, program.definitions);
  const Translation marked =
      translate(program.ratfor, program.options + " --#", program.definitions);
  EXPECT_EQ(without_marks(marked.fortran), without_marks(plain.fortran));
}

INSTANTIATE_TEST_SUITE_P(Random, RatforSeed, testing::Range(std::uint32_t{0}, seed_count()));

}  // namespace
}  // namespace mavo::test
