// What the README promises: the installation, and the code of its little document.

#include <filesystem>
#include <string>

#include "support/harness.hpp"

namespace mavo::test {
namespace {

// The README's first block of code in that language.
std::string shown_in_readme(const std::string& language) {
  const Scratch folder;
  std::filesystem::copy(source_path("README.md"), folder.path());
  const std::string readme = folder.read("README.md");
  const std::string opening = "```" + language + "\n";
  const std::string rest = readme.substr(readme.find(opening)).substr(opening.size());
  return rest.substr(0, rest.find("```"));
}

TEST(Newcomer, InstallsAndTriesTheDocumentOfTheReadme) {
  Scratch folder(Files{{"hail.duv", shown_in_readme("tex")}});
  // Naming the one component spares the manifest of a real installation, which root may own.
  folder.output_of(
      {"cmake", "--install", MAVO_BINARY_DIR, "--component", "Unspecified", "--prefix", "local"});
  // "-h" sends the user to the manual under the name MAVO.
  folder.set_env("INFOPATH", folder.path() / "local/share/info");
  for (const std::string topic : {"MAVO", "mavogen", "mavodoc"}) {
    EXPECT_THAT(folder.output_of({"info", "--output=-", topic}), HasSubstr("File: mavo.info"))
        << topic;
  }

  for (const std::string extractor : {"mavogen", "mavogen0"}) {
    folder.output_of({"local/bin/" + extractor, "hail", "-Tv", "-#", "-=" + extractor + ".c"});
    EXPECT_EQ(split_words(folder.read(extractor + ".c")), split_words(shown_in_readme("c")));
  }
  folder.output_of({"gcc", "-Wall", "-Werror", "mavogen.c"});
  EXPECT_EQ(split_words(folder.output_of({"./a.out"})), split_words("3 10 5 16 8 4 2 1"));

  // TeX now treats the prefix as it does /usr/local, where it trusts its list of files.
  folder.set_env("TEXMFLOCAL", folder.path() / "local/share/texmf");
  for (const auto& [engine, mode] : Files{{"pdflatex", "-PL"}, {"pdftex", "-PT"}}) {
    EXPECT_THAT(folder.output_of({"kpsewhich", "-progname=" + engine, "ridivud.sty"}),
                HasSubstr("/work/local/share/texmf/"));
    folder.output_of({"local/bin/mavodoc", "hail", mode});
    folder.output_of({engine, "-halt-on-error", "hail"});
  }
}

}  // namespace
}  // namespace mavo::test
