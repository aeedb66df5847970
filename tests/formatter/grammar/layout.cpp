// A small stand-in for TeX that knows only the layout macros.

#include "formatter/grammar/layout.hpp"

#include <algorithm>
#include <regex>

namespace mavo::test::grammar {
namespace {

std::string last_code_part(const std::string& tex) {
  const std::size_t heading = tex.rfind("\\Qunnamed");
  // Only unnamed code parts have this heading. A document with none, such as one that is all
  // commentary, yields an empty string.
  if (heading == std::string::npos) return {};
  const std::size_t start = tex.find('\n', heading) + 1;
  return tex.substr(start, tex.find("\\par", start) - start);
}

std::string without_fonts(std::string_view tex) {
  // The order matters. A math shift is removed together with its empty group before a lone `$` is
  // tried, or stray braces would be left. Escaped braces are bared last, since a bare `}` would
  // end the argument of a font macro too early.
  static const std::pair<std::regex, const char*> kRewrites[] = {
      {std::regex(R"(\$\{\}|\{\}\$|\$|\\39|%\n)"), ""},
      {std::regex(R"(\\ast)"), "*"},
      {std::regex(R"(\\CF)"), "::"},
      {std::regex(R"(\\(?:[&>@]|QO|QUC|QRS)\{([^}]*)\}|\\[|&](\w))"), "$1$2"},
      {std::regex(R"(\\([{}]))"), "$1"},
  };
  std::string text(tex);
  for (const auto& [pattern, replacement] : kRewrites)
    text = std::regex_replace(text, pattern, replacement);
  return text;
}

}  // namespace

Typeset format_document(std::string_view options, std::string_view document) {
  const Scratch folder({{"t.duv", std::string(document)}});
  Typeset result{folder.run(Words{"mavodoc", "t", "-yll255"} + split_words(options))};
  // After a failed run both texts stay empty, and a test can judge only the console and the
  // status.
  if (result.run.status == 0) {
    result.tex = last_code_part(folder.read("t.tex"));
    result.index = folder.read("INDEX.tex");
  }
  return result;
}

Typeset format_code(std::string_view options, std::string_view code) {
  return format_document(options, "@ Text.\n@a\n" + std::string(code) + "\n");
}

// A line's indentation is held back until its first visible character, because the macros that
// change it may stand between the line break and the text. At level 2 with one `\4`, for example,
// the line starts with two blanks instead of four.
std::string page_of(std::string_view tex) {
  const std::string text = without_fonts(tex);
  std::string page;
  int level = 0;
  int backups = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool line_is_empty = page.empty() || page.back() == '\n';
    const char digit = text[i] == '\\' && i + 1 < text.size() ? text[i + 1] : '\0';
    if (digit == '1' || digit == '2') {
      level += digit == '1' ? 1 : -1;
    } else if (digit == '4') {
      ++backups;
    } else if (digit == '5') {
      page += ' ';
    } else if (digit == '6' || digit == '7') {
      page.erase(page.find_last_not_of(' ') + 1);
      if (!page.empty()) page += digit == '6' ? "\n" : "\n\n";
    } else {
      // A newline in the TeX source is no line break on the page, and blanks at the start of a
      // line would spoil the indentation.
      if (text[i] == '\n' || (text[i] == ' ' && line_is_empty)) continue;
      if (line_is_empty)
        page.append(static_cast<std::size_t>(std::max(level - backups, 0)) * 2, ' ');
      // A backup serves one line only. It is used up by the first character, whereas the level
      // lasts until the next `\1` or `\2`.
      backups = 0;
      page += text[i];
      continue;
    }
    ++i;
  }
  return page.erase(page.find_last_not_of(" \n") + 1);
}

void expect_layout(std::string_view language, const LayoutCase& c) {
  SCOPED_TRACE(c.name);
  const Typeset result =
      format_code("-1 " + std::string(language) + " " + std::string(c.options), c.code);
  EXPECT_THAT(result.run.console, HasSubstr("No errors were found."));
  EXPECT_EQ(page_of(result.tex), c.page) << result.tex;
  // An odd number of `$` means that a formula runs on into the next line.
  for (const std::string& line : split_lines(result.tex))
    EXPECT_EQ(count_of(line, "$") % 2, 0) << line;
}

}  // namespace mavo::test::grammar
