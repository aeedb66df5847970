// The words of each language, seen through the listing of option "-D".

#include "support/harness.hpp"

namespace mavo::test {
namespace {

// The listing without its heading and the names' numbers.
std::string entries(const std::string& options) {
  std::string text;
  for (const std::string& line :
       split_lines(Scratch().output_of(Words{"mavolines"} + split_words(options)))) {
    if (line.starts_with("Id ")) text += line.substr(line.find('"'));
    if (line.starts_with("   ")) text += line.substr(2);
  }
  return text;
}

TEST(ReservedWords, DependOnTheLanguageAndTheOptions) {
  const std::pair<std::string, std::string> kCases[] = {
      {"-c -D[r]unsigned", "\"unsigned\" reserved  = { C, C++ } (0x21)"},
      {"-n -D[r]unsigned", ""},
      {"-n -D[r]*this", "\"this\" reserved  = { C++ } (0x20)"},
      {"-r -D[r]until", "\"until\" reserved  = { RATFOR, RATFOR--90 } (0x42)"},
      {"-n9 -D[i]matmul", "\"matmul\" intrinsic = { RATFOR--90, FORTRAN--90 } (0xc0)"},
      {"-n9 -D[rk]matmul", ""},
      {"-D[r]*dnl", ""},
      {"-m4 -D[r]*dnl", "\"dnl\" reserved  = { RATFOR, FORTRAN, RATFOR--90, FORTRAN--90 } (0xc6)"},
      {"-D[k]status", ""},
      {"-k -D[k]status",
       "\"status\" keyword   = { RATFOR, FORTRAN, RATFOR--90, FORTRAN--90 } (0xc6)"},
      {"-Lx -D[ir]\\llap", "\"\\llap\" reserved  = { TEX } (0x8) intrinsic = { TEX } (0x8)"},
      {"-c -Dqsort", "\"qsort\" Language  = { C, C++ } (0x21) intrinsic = { C, C++ } (0x21)"},
  };
  for (const auto& [options, listed] : kCases) EXPECT_EQ(entries(options), listed) << options;
}

TEST(ReservedWords, AreListedInOrder) {
  const std::string listing = entries("-c -D");
  EXPECT_THAT(listing, ContainsRegex(R"("#define".*"\$IF".*"FILE".*"_IF".*"do".*"double")"));
  EXPECT_THAT(listing, Not(HasSubstr("subroutine")));
  EXPECT_THAT(listing, Not(HasSubstr("printf")));
}

}  // namespace
}  // namespace mavo::test
