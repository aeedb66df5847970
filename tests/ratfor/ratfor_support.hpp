// Translating, compiling and running a piece of Ratfor.

#pragma once

#include <string>
#include <string_view>

#include "support/harness.hpp"

namespace mavo::test {

struct Translation : Result {
  std::string fortran;
};

// Runs mavogen on a document whose unnamed code is `code`; further sections may follow in it. The
// options must choose the language. There is no header, and no marks unless "--#" asks for them.
inline Translation translate(std::string_view code, std::string_view options,
                             std::string_view definitions = {}) {
  const Scratch folder(
      Files{{"t.duv", "@ \n" + std::string(definitions) + "\n@a\n" + std::string(code)}});
  Translation translation{
      folder.run(Words{"mavogen", "t", "-Tv", "-#", "-=out.f"} + split_words(options))};
  if (folder.exists("out.f")) translation.fortran = folder.read("out.f");
  return translation;
}

// The lines that are not empty, without their margins and joined by " | ".
inline std::string flattened(std::string_view text) {
  std::string result;
  for (const std::string& line : split_lines(text)) {
    std::string words;
    for (const std::string& word : split_words(line)) words += (words.empty() ? "" : " ") + word;
    if (!words.empty()) result += (result.empty() ? "" : " | ") + words;
  }
  return result;
}

// The words that the translation prints, once compiled as fixed form.
inline Words printed_by(const Translation& translation) {
  EXPECT_EQ(translation.status, 0) << translation.console;
  const Scratch folder(Files{{"t.f", translation.fortran}});
  const Result compiler = folder.run({"gfortran", "-ffixed-form", "t.f", "-o", "t"});
  EXPECT_EQ(compiler.status, 0) << compiler.console << translation.fortran;
  // Legacy extensions get warnings too, but a label without a statement is our fault.
  EXPECT_THAT(compiler.console, Not(HasSubstr("label without statement")));
  return compiler.status == 0 ? split_words(folder.output_of({"./t"})) : Words{};
}

}  // namespace mavo::test
