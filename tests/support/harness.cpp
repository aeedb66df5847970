/*
 * Runs programs for the tests in scratch folders and reports failures through GoogleTest. A
 * `Scratch` makes a temporary root with a `work` folder inside, fills it from the given files and
 * prepares the environment for its programs. `run` then forks; the child redirects its streams and
 * turns into the command, while the parent waits and reads the console file back. Free functions
 * at the end cut up and count text.
 */
#include "support/harness.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace mavo::test {
namespace {

namespace fs = std::filesystem;

// The alarm outlasts `execvp`, so its SIGALRM ends a slow program, which `run` then reports as
// hung.
constexpr unsigned kSecondsAllowed = 120;

// Exit statuses that none of our programs or tools has of its own.
constexpr int kSanitizerStatus = 99;
constexpr int kNotStartedStatus = 127;

// A file that cannot be opened gives an empty string.
std::string contents_of(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

void write_file(const fs::path& path, std::string_view contents) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

void redirect(int descriptor, const fs::path& path, int flags) {
  const int file = open(path.c_str(), flags, 0600);
  dup2(file, descriptor);
  close(file);
}

// `command` is a copy because `execvp` wants pointers to mutable characters. The variables are set
// first, since `execvp` looks the program up in the new PATH. If it returns, `_exit` ends the
// child without flushing stdio buffers copied from the parent.
[[noreturn]] void become(Words command, const std::map<std::string, std::string>& environment) {
  clearenv();
  for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  alarm(kSecondsAllowed);
  execvp(arguments[0], arguments.data());
  _exit(kNotStartedStatus);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Result& result) {
  return out << "status " << result.status << ", console:\n" << result.console;
}

// The program works in a subfolder, so that it cannot see the files behind its standard streams.
Scratch::Scratch(const Files& files) {
  // `mkdtemp` replaces the X's in place, so `root` holds the real name afterwards.
  std::string root = fs::temp_directory_path() / "mavo-test-XXXXXX";
  if (!mkdtemp(root.data())) throw std::runtime_error("cannot make a scratch folder");
  path_ = fs::path(root) / "work";
  fs::create_directory(path_);
  for (const auto& [name, contents] : files) write(name, contents);

  const char* const search_path = std::getenv("PATH");
  const std::string on_report = "exitcode=" + std::to_string(kSanitizerStatus);
  environment_ = {{"PATH", MAVO_PROGRAM_PATH ":" + std::string(search_path ? search_path : "")},
                  {"HOME", path_},
                  {"TMPDIR", path_},
                  {"ASAN_OPTIONS", on_report},
                  {"UBSAN_OPTIONS", on_report + ":print_stacktrace=1"}};
}

// Removes the root and not just `work`, as the stream files lie beside it. The error code keeps a
// failed removal from throwing in a destructor.
Scratch::~Scratch() {
  std::error_code ignored;
  fs::remove_all(path_.parent_path(), ignored);
}

void Scratch::write(std::string_view name, std::string_view contents) const {
  write_file(path_ / name, contents);
}

std::string Scratch::read(std::string_view name) const {
  EXPECT_TRUE(exists(name)) << "there is no file " << name;
  return contents_of(path_ / name);
}

bool Scratch::exists(std::string_view name) const { return fs::exists(path_ / name); }

Words Scratch::list() const {
  Words names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_)) {
    if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(path_));
  }
  std::sort(names.begin(), names.end());
  return names;
}

Result Scratch::run(const Words& command, std::string_view input) const {
  const fs::path input_file = path_.parent_path() / "input";
  const fs::path console_file = path_.parent_path() / "console";
  write_file(input_file, input);

  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child == 0) {
    redirect(STDIN_FILENO, input_file, O_RDONLY);
    redirect(STDOUT_FILENO, console_file, O_WRONLY | O_CREAT | O_TRUNC);
    // Sharing one open file, and so one offset, keeps the two streams from overwriting each other.
    // This must follow the redirection of standard output.
    dup2(STDOUT_FILENO, STDERR_FILENO);
    fs::current_path(path_);
    become(command, environment_);
  }
  int status = 0;
  waitpid(child, &status, 0);

  // Death by a signal gives status -1; the checks below record failures but still return the
  // result.
  const Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, contents_of(console_file)};
  if (WIFSIGNALED(status)) {
    ADD_FAILURE() << command[0] << (WTERMSIG(status) == SIGALRM ? " hung" : " crashed") << '\n'
                  << result;
  }
  EXPECT_NE(result.status, kSanitizerStatus) << result;
  EXPECT_NE(result.status, kNotStartedStatus) << "cannot start " << command[0];
  return result;
}

std::string Scratch::output_of(const Words& command) const {
  const Result result = run(command);
  EXPECT_EQ(result.status, 0) << testing::PrintToString(command) << '\n' << result.console;
  return result.console;
}

fs::path source_path(std::string_view name) { return fs::path(MAVO_SOURCE_DIR) / name; }

Words operator+(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Words split_words(std::string_view text) {
  std::istringstream in{std::string(text)};
  Words words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b".
Words split_lines(std::string_view text) {
  std::istringstream in{std::string(text)};
  Words lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Zero or negative `times` gives an empty string.
std::string repeat(std::string_view text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

// Matches don't overlap: "aa" counts once in "aaa". `part` must not be empty, or `at` would never
// advance.
int count_of(std::string_view text, std::string_view part) {
  int count = 0;
  for (std::size_t at = 0; (at = text.find(part, at)) != text.npos; at += part.size()) ++count;
  return count;
}

}  // namespace mavo::test
