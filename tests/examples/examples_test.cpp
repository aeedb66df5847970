// The examples, extracted, compiled, run and typeset by their own makefile.

#include <filesystem>
#include <string>

#include "support/harness.hpp"

namespace mavo::test {
namespace {

struct Example {
  std::string name;
  Words arguments;
  std::string printed;  // The end of what the program prints.
  Words pages;          // From the commentary, the module list and the index.
};

const Example kExamples[] = {
    // The change file is what puts Sunday first.
    {"calendar",
     {"2", "2000"},
     "Su Mo Tu We Th Fr Sa\n"
     "       1  2  3  4  5\n"
     " 6  7  8  9 10 11 12\n"
     "13 14 15 16 17 18 19\n"
     "20 21 22 23 24 25 26\n"
     "27 28 29\n",
     {"begins on Sunday", "Counting days", "Print the heading", "leap year, 5"}},
    {"dice",
     {},
     "crazy dice: 1 2 2 3 3 4 and 1 3 4 5 6 8\n"
     "  ways to throw 2 to 12: 1 2 3 4 5 6 5 4 3 2 1\n",
     {"Crazy dice", "Printing a die", "Sicherman, George, 1"}},
    // 2 K(sin 85 degrees) / pi, where the elliptic integral K is 3.83174200.
    {"pendulum",
     {},
     "    170  2.439362720  2.439362720\n",
     {"The period of a pendulum", "The factor as a mean", "Gauss, Carl Friedrich, 3"}},
    {"plate",
     {},
     "The centre has 25.000\n",
     {"A hot plate", "Print every fourth point", "maxval, 2"}},
};

void copy_examples(Scratch& folder) {
  std::filesystem::copy(source_path("examples"), folder.path());
  folder.set_env("TEXINPUTS", source_path("tex").string() + ":");
  // Whatever someone has built among the sources is not to be taken for our result.
  folder.output_of({"make", "clean"});
}

void edit(const Scratch& folder, std::string_view file, std::string_view from,
          std::string_view to) {
  std::string text = folder.read(file);
  folder.write(file, text.replace(text.find(from), from.size(), to));
}

TEST(Examples, BuildSideBySideRunAndTypeset) {
  Scratch folder;
  copy_examples(folder);
  const Words sources = folder.list();
  EXPECT_THAT(folder.output_of({"make", "-j4"}), Not(ContainsRegex("[Ww]arning")));

  for (const auto& [name, arguments, printed, pages] : kExamples) {
    SCOPED_TRACE(name);
    EXPECT_THAT(folder.output_of(Words{"./" + name} + arguments), EndsWith(printed));
    EXPECT_THAT(folder.read(name + ".log"), Not(HasSubstr("Overfull")));
    const std::string text = folder.output_of({"pdftotext", name + ".pdf", "-"});
    for (const std::string& words : pages) EXPECT_THAT(text, HasSubstr(words));
  }

  EXPECT_THAT(folder.output_of({"make"}), HasSubstr("Nothing to be done"));
  folder.output_of({"make", "clean"});
  EXPECT_EQ(folder.list(), sources);
}

TEST(Examples, AreRecompiledOnlyWhenTheirCodeChanges) {
  Scratch folder;
  copy_examples(folder);
  folder.output_of({"make", "calendar"});
  // With "-W" the file counts as newer than the code, however coarse the clock.
  const Words make = {"make", "-W", "dates.hduv", "calendar"};

  edit(folder, "dates.hduv", "awkward", "hard");
  const std::string after_commentary = folder.output_of(make);
  EXPECT_THAT(after_commentary, HasSubstr("[no changes]"));
  EXPECT_THAT(after_commentary, Not(HasSubstr("-o calendar")));

  edit(folder, "dates.hduv", " + y / 400", "");
  EXPECT_THAT(folder.output_of(make), HasSubstr("-o calendar"));
  EXPECT_THAT(folder.output_of({"./calendar", "2", "2000"}), EndsWith("28\n"));
}

}  // namespace
}  // namespace mavo::test
