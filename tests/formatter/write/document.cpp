/*
 * Writes a document into a scratch folder, runs the formatter on it and reads back what came out,
 * so that a whole table of cases can be checked for text, balanced braces, exit status and console
 * message.
 */
#include "formatter/write/document.hpp"

namespace mavo::test::write {
namespace {

int open_braces(std::string_view tex) {
  int open = 0;
  for (std::size_t i = 0; i < tex.size(); ++i) {
    // A backslash takes the next character with it: `{\}}` counts +1, skips `\}`, counts -1 and
    // gives 0.
    if (tex[i] == '\\') {
      ++i;
    } else if (tex[i] == '{' || tex[i] == '}') {
      open += tex[i] == '{' ? 1 : -1;
    }
  }
  return open;
}

}  // namespace

Formatted format(std::string_view options, std::string_view document, Files others) {
  others["doc.duv"] = document;
  const Scratch folder(others);
  const Result run = folder.run(Words{"mavodoc", "doc", "-PT", "-yll255"} + split_words(options));
  const auto contents = [&](std::string_view name) {
    return folder.exists(name) ? folder.read(name) : "(missing)";
  };
  return {run, contents("doc.tex"), contents("INDEX.tex"), contents("MODULES.tex")};
}

void expect_tex(std::span<const Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Formatted result = format(c.options, c.document, c.others);
    EXPECT_THAT(result.tex, HasSubstr(c.tex));
    EXPECT_EQ(open_braces(result.tex), 0) << result.tex;
    // A case without a message must succeed; its empty string then matches any console text.
    EXPECT_EQ(result.run.status, c.message.empty() ? 0 : 1) << result.run;
    EXPECT_THAT(result.run.console, HasSubstr(std::string(c.message)));
  }
}

}  // namespace mavo::test::write
