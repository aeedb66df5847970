#include "support/named_lines.hpp"

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <vector>

namespace mavo::test {
namespace {

std::string place(std::string_view file, long line) {
  return std::string(file) + ':' + std::to_string(line);
}

bool is_comment_line(const std::string& line) {
  return !line.empty() && std::string_view("Cc*!").find(line[0]) != std::string_view::npos;
}

// A statement of the extracted Fortran that names its place, and where the compiler counts it.
struct NamedStatement {
  std::string named;    // "file:line"
  std::string counted;  // The same, or the output file's own line before the first mark.
  int output_line = 0;
};

// The output file is "out.f", which is all that the compiler knows before the first mark.
std::vector<NamedStatement> named_statements(std::string_view fortran) {
  static const std::regex kMark(R"re(^[#*]line (\d+) "([^"]*)")re");
  static const std::regex kNamed(R"(\b(?:note|tell|bad)\((\d+),,? *(\d+))");
  std::vector<NamedStatement> statements;
  std::string file = "out.f";
  long line = 1;  // Of `file`, as the compiler counts.
  int output_line = 0;
  for (const std::string& text : split_lines(fortran)) {
    ++output_line;
    std::smatch match;
    if (std::regex_search(text, match, kMark)) {
      line = std::stol(match[1]);
      file = match[2];
      continue;
    }
    if (!is_comment_line(text)) {
      for (std::sregex_iterator call(text.begin(), text.end(), kNamed), end; call != end; ++call) {
        const auto number = static_cast<std::size_t>(std::stoi((*call)[1]));
        const std::string named = number <= kNamedFiles.size() ? kNamedFiles[number - 1] : "?";
        statements.push_back({named + ':' + (*call)[2].str(), place(file, line), output_line});
      }
    }
    ++line;
  }
  return statements;
}

// Where gfortran rejects the calls, in the order of its console text. What it finds wrong after a
// rejected statement, as it reads on, is left out.
Words places_of_rejected_calls(std::string_view console) {
  static const std::regex kPlace(R"(^(\S+):(\d+):\d+:$)");
  Words places;
  std::string last_place;
  for (const std::string& line : split_lines(console)) {
    std::smatch match;
    if (std::regex_match(line, match, kPlace))
      last_place = place(match[1].str(), std::stol(match[2]));
    if (line == "Error: Syntax error in argument list at (1)") places.push_back(last_place);
  }
  return places;
}

// The statements of fixed-form Fortran, each with its continuation lines and without the blanks
// that the compiler ignores; comment lines, and marks of either form, left out.
Words statements_of(std::string_view fortran) {
  constexpr std::size_t kColumns = 72;
  Words statements;
  for (std::string line : split_lines(fortran)) {
    if (line.starts_with('#') || is_comment_line(line)) continue;
    line.resize(kColumns, ' ');
    const bool continues = line.find_first_not_of(' ') == 5 && line[5] != '0';
    if (continues && !statements.empty()) {
      statements.back() += line.substr(6);
    } else {
      statements.push_back(line);
    }
  }
  Words squeezed;
  for (const std::string& statement : statements) {
    std::string kept;
    char quote = 0;
    for (const char c : statement) {
      if (quote == 0 && c == ' ') continue;
      if (quote == 0 && (c == '\'' || c == '"')) {
        quote = c;
      } else if (c == quote) {
        quote = 0;
      }
      kept += c;
    }
    if (!kept.empty()) squeezed.push_back(kept);
  }
  return squeezed;
}

// The statements that stand elsewhere than they say, one line for each.
Words misplaced(const std::vector<NamedStatement>& statements) {
  Words wrong;
  for (const NamedStatement& statement : statements) {
    if (statement.counted == statement.named) continue;
    wrong.push_back("output line " + std::to_string(statement.output_line) + " names " +
                    statement.named + " but is counted at " + statement.counted);
  }
  return wrong;
}

Words named_places(const std::vector<NamedStatement>& statements) {
  Words places;
  for (const NamedStatement& statement : statements) places.push_back(statement.named);
  return each_once(places);
}

Words counted_places(const std::vector<NamedStatement>& statements) {
  Words places;
  for (const NamedStatement& statement : statements) places.push_back(statement.counted);
  return places;
}

// Runs the extractor, which must find nothing to complain of, and returns what it wrote.
std::string extracted(const Scratch& folder, const Words& command) {
  const Result run = folder.run(command);
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_THAT(run.console, HasSubstr("No errors were found.")) << run;
  return folder.exists("out.f") ? folder.read("out.f") : std::string();
}

void expect_each_at_its_place(std::string_view form, const std::string& fortran) {
  const std::vector<NamedStatement> statements = named_statements(fortran);
  EXPECT_THAT(misplaced(statements), testing::IsEmpty()) << "with " << form << ":\n" << fortran;
}

}  // namespace

std::string named_call(Calls calls, int file, std::string_view line, std::string_view text) {
  const std::string place = std::to_string(file) + (calls == Calls::accepted ? ", " : ",, ") +
                            std::string(line) + (text.empty() ? "" : ", ") + std::string(text);
  if (calls == Calls::rejected) return "call bad(" + place + ")";
  return (text.empty() ? "call note(" : "call tell(") + place + ")";
}

void expect_statements_at_their_lines(const std::string& program, NamedDocuments documents,
                                      std::uint32_t seed) {
  const NamedDocument accepted = documents(seed, Calls::accepted);
  SCOPED_TRACE(accepted.options + "\n" + accepted.files.at(kNamedFiles[0]));
  const Words extract = Words{program, "doc", "-Tv", "-=out.f"} + split_words(accepted.options);
  const Words as_directives = extract + Words{"-pline_char_" + accepted.line_char + "='#'"};
  const Words compile = {"gfortran", "-cpp", "-ffixed-form", "-fsyntax-only", "out.f"};

  const Scratch folder(accepted.files);
  const std::string directives = extracted(folder, as_directives);
  expect_each_at_its_place("#line", directives);
  EXPECT_EQ(named_places(named_statements(directives)), accepted.places);
  const Result compiler = folder.run(compile);
  EXPECT_EQ(compiler.status, 0) << compiler << directives;

  const std::string comments = extracted(folder, extract);
  expect_each_at_its_place("*line", comments);
  EXPECT_EQ(statements_of(extracted(folder, extract + Words{"-#"})), statements_of(comments));

  // Any other error of the compiler's might hide some of those on the calls.
  if (compiler.status != 0) return;
  const NamedDocument rejected = documents(seed, Calls::rejected);
  ASSERT_EQ(rejected.places, accepted.places) << "the two forms have different lines";
  const Scratch judged(rejected.files);
  const std::string fortran = extracted(judged, as_directives);
  EXPECT_EQ(places_of_rejected_calls(judged.run(compile).console),
            counted_places(named_statements(fortran)))
      << "gfortran counts other lines than the walk:\n"
      << fortran;
}

std::string random_words(std::mt19937& random, int least) {
  static const char* const kWords[] = {"the",   "count", "of",   "lines", "goes",
                                       "on",    "by",    "one",  "each",  "time",
                                       "until", "a",     "mark", "says",  "again"};
  const auto word = [&] { return kWords[random() % std::size(kWords)]; };
  std::string text = word();
  while (static_cast<int>(text.size()) < least) text += std::string(" ") + word();
  return text;
}

Words each_once(Words places) {
  std::ranges::sort(places);
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

std::uint32_t line_seed_count(std::uint32_t fallback) {
  const char* wanted = std::getenv("MAVO_LINE_SEEDS");
  return wanted != nullptr ? static_cast<std::uint32_t>(std::stoul(wanted)) : fallback;
}

}  // namespace mavo::test
