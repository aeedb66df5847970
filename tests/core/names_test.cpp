// Finding a module by its name, or by the beginning of it.

#include "support/harness.hpp"

namespace mavo::test {
namespace {

TEST(ModuleNames, AreFoundByAUniqueBeginning) {
  const struct {
    const char* use;
    int status;
    const char* text;  // In the code if the run succeeds, and otherwise on the console.
  } cases[] = {
      {"Read the  \n data", 0, "data;"},
      {"Read the d...", 0, "data;"},
      {"Read the flags...", 0, "flags;"},
      {"Read the...", 1, "Ambiguous prefix"},
      {"Print...", 1, "Name does not match"},
      {"Read the", 1, "Incompatible section names"},
      {"Read the data twice", 1, "Incompatible section names"},
  };
  const std::string modules = "@c\n@ @<Read the flags@>=\nflags;\n@ @<Read the data@>=\ndata;\n";
  for (const auto& c : cases) {
    const Scratch folder(Files{{"doc.duv", modules + "@ @a\n@<" + c.use + "@>\n"}});
    const Result result = folder.run({"mavogen0", "doc"});
    EXPECT_EQ(result.status, c.status) << c.use << '\n' << result;
    EXPECT_THAT(c.status == 0 ? folder.read("doc.c") : result.console, HasSubstr(c.text)) << c.use;
  }
}

}  // namespace
}  // namespace mavo::test
