// The manual tells the truth: its examples do what it shows, and its lists are complete.
//
// Every verbatim block of a chapter is either a file, named by the @exhibit before it, or a shell
// session. The blocks of a chapter are played in order in one folder. Each command must succeed,
// and print the lines shown below it, if any are: blanks aside, and with "..." for lines left out.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <span>
#include <sstream>
#include <utility>

#include "support/harness.hpp"

namespace mavo::test {
namespace {

constexpr std::string_view kPrompt = "$ ";
constexpr std::string_view kExhibit = "@exhibit{";

std::string chapter(const std::string& name) {
  std::ostringstream text;
  text << std::ifstream(source_path("doc") / name).rdbuf();
  return text.str();
}

// What the first group of `pattern` finds in each line that it matches.
Words find_in_lines(const std::string& text, const std::regex& pattern) {
  Words found;
  std::smatch match;
  for (const std::string& line : split_lines(text)) {
    if (std::regex_search(line, match, pattern)) found.push_back(match[1]);
  }
  return found;
}

struct Block {
  std::string file;  // Empty for a session.
  Words lines;
};

std::vector<Block> blocks_of(const std::string& text) {
  std::vector<Block> blocks;
  Block block;
  bool inside = false;
  for (const std::string& line : split_lines(text)) {
    if (line == "@end verbatim") {
      blocks.push_back(std::exchange(block, {}));
      inside = false;
    } else if (inside) {
      block.lines.push_back(line);
    } else if (line.starts_with(kExhibit)) {
      block.file = line.substr(kExhibit.size(), line.find('}') - kExhibit.size());
    } else {
      inside = line == "@verbatim";
    }
  }
  return blocks;
}

struct Command {
  std::string text;
  std::string shown;
};

std::vector<Command> commands_of(const Block& session) {
  std::vector<Command> commands;
  for (const std::string& line : session.lines) {
    if (line.starts_with(kPrompt)) {
      commands.push_back({line.substr(kPrompt.size()), ""});
    } else if (commands.empty()) {
      ADD_FAILURE() << "neither a file nor a session: " << line;
    } else {
      commands.back().shown += line + '\n';
    }
  }
  return commands;
}

// The words of each line that has any.
std::vector<Words> significant(std::string_view text) {
  std::vector<Words> lines;
  for (const std::string& line : split_lines(text)) {
    if (Words words = split_words(line); !words.empty()) lines.push_back(std::move(words));
  }
  return lines;
}

bool matches(std::span<const Words> shown, std::span<const Words> printed) {
  if (shown.empty()) return printed.empty();
  if (shown.front() == Words{"..."}) {
    for (std::size_t skipped = 0; skipped <= printed.size(); ++skipped) {
      if (matches(shown.subspan(1), printed.subspan(skipped))) return true;
    }
    return false;
  }
  return !printed.empty() && shown.front() == printed.front() &&
         matches(shown.subspan(1), printed.subspan(1));
}

void play(const Scratch& folder, const Command& command) {
  const std::string printed = folder.output_of({"sh", "-c", command.text});
  EXPECT_TRUE(command.shown.empty() || matches(significant(command.shown), significant(printed)))
      << kPrompt << command.text << "\nThe manual shows:\n"
      << command.shown << "It prints:\n"
      << printed;
}

class Chapter : public testing::TestWithParam<std::string> {};

TEST_P(Chapter, ExamplesDoWhatTheTextShows) {
  const std::vector<Block> blocks = blocks_of(chapter(GetParam() + ".texi"));
  ASSERT_FALSE(blocks.empty());

  Scratch folder;
  folder.set_env("TEXINPUTS", source_path("tex").string() + ':');
  for (const Block& block : blocks) {
    if (block.file.empty()) {
      for (const Command& command : commands_of(block)) play(folder, command);
    } else {
      std::string contents;
      for (const std::string& line : block.lines) contents += line + '\n';
      folder.write(block.file, contents);
    }
  }
}

Words chapter_names() {
  return find_in_lines(chapter("mavo.texi"), std::regex(R"(^@include (\w+)\.texi)"));
}

INSTANTIATE_TEST_SUITE_P(Manual, Chapter, testing::ValuesIn(chapter_names()),
                         [](const auto& test) { return test.param; });

// Info reads a menu entry from its own line; an entry run into another line's text is lost.
TEST(Manual, TopMenuHasALineForEachChapter) {
  const Words top = split_lines(chapter("mavo.texi"));
  for (const std::string& name : chapter_names()) {
    const std::string node = split_lines(chapter(name + ".texi")).front();
    ASSERT_THAT(node, StartsWith("@node "));
    const std::string entry = "* " + node.substr(6) + "::";
    EXPECT_TRUE(std::ranges::any_of(top, [&](const auto& line) { return line.starts_with(entry); }))
        << entry;
  }
}

Words listed_by(const std::string& option, const std::regex& entry,
                const std::string& program = "mavogen") {
  const Words names = find_in_lines(Scratch().output_of({program, option}), entry);
  EXPECT_FALSE(names.empty());
  return names;
}

TEST(Manual, HasEveryStyleKeyword) {
  const std::string text = chapter("style.texi");
  const std::regex language("_(C|Cpp|N|N90|R|R90|V|X)$");
  const auto has = [&](const std::string& keyword) {
    return count_of(text, "@code{" + keyword + '}') > 0;
  };
  for (const std::string& keyword : listed_by("-Z", std::regex(R"(^  (\w+) =)"))) {
    EXPECT_TRUE(has(keyword) || has(std::regex_replace(keyword, language, "_@var{lang}")))
        << keyword;
  }
}

// A capital that means what its small letter means needs no entry of its own, as the chapter says.
TEST(Manual, HasEveryControlCode) {
  const std::string text = chapter("codes.texi");
  const auto has = [&](char code) {
    if (code == ' ') return count_of(text, "@code{@@} and a blank") > 0;
    const std::string spelled = std::string(std::strchr("@{}", code) ? "@" : "") + code;
    return count_of(text, "@code{@@" + spelled) + count_of(text, "@@" + spelled + '}') > 0;
  };
  for (const std::string program : {"mavogen", "mavodoc"}) {
    std::map<char, std::string> names;  // Each code, by its character.
    for (const std::string& entry :
         listed_by("-@", std::regex(R"(^ +(?:\[.\] )?@(. --- \S+))"), program)) {
      names[entry.front()] = entry.substr(entry.rfind(' ') + 1);
    }
    for (const auto& [code, name] : names) {
      const char small = static_cast<char>(std::tolower(static_cast<unsigned char>(code)));
      const bool like_small = small != code && names.contains(small) && names.at(small) == name;
      EXPECT_TRUE(name == "USED_BY_OTHER" || like_small || has(code))
          << program << " @" << code << " --- " << name;
    }
  }
}

TEST(Manual, HasEveryTableWithItsSizes) {
  const Words lines = split_lines(chapter("limits.texi"));
  const std::regex sizes(R"re("(\w+)".*min = (\d+), current = (\d+) .*max = (\d+))re");
  for (const std::string& row : listed_by("-y", std::regex(R"(^ (".*\d)\.$)"))) {
    const std::string entry =
        std::regex_replace(row, sizes, "@item @code{-y$1} @tab $3 @tab $2--$4");
    EXPECT_THAT(lines, testing::Contains(entry)) << entry;
  }
}

}  // namespace
}  // namespace mavo::test
