// Turns one input of the fuzzer into a whole run of a program, and judges how the run ends.
//
// The input comes on the standard input. It is the document, unless a line "%%NAME" begins another
// part: the options (one to a line), the style file, and so on. Each part becomes a file in the
// folder that MAVO_FUZZ_FOLDER names, WHICH IS EMPTIED FIRST. So a finding is repeated with
//
//   MAVO_FUZZ_FOLDER=/tmp/finding build/fuzz/bin/mavogen < FINDING
//
// The fuzzer only knows signals and time-outs. A run that ends without a verdict, or with an
// internal error, is therefore aborted, and one whose output has no end is stopped by a limit.

#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The linker sends the program's calls of these two to their namesakes at the end of this file.
extern "C" int __real_main(int argc, char** argv);
extern "C" ssize_t __real_write(int descriptor, const void* bytes, std::size_t count);

namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

const std::map<std::string, std::string> kFileOfPart = {
    {"%%document", "doc.duv"}, {"%%options", "options"}, {"%%style", "mavo.sty"},
    {"%%change", "doc.ch"},    {"%%include", "inc"},     {"%%ini", ".mavo"},
    {"%%aux", "doc.aux"},
};

constexpr rlim_t kLargestFile = 64 << 20;
constexpr std::size_t kConsoleKept = 400;

// A few lines may rightly ask for years of work: by unrolling a loop, or by including themselves
// several times over. A run whose input or console shows a sign of that is watched only briefly.
constexpr std::string_view kSignsOfMuchWork[] = {"$DO", "UNROLL", "Too many nested includes"};
constexpr suseconds_t kPatienceMicroseconds = 100'000;

// The two internal errors that a document may bring about: a construct inside text that is copied
// as it stands, and a module name in an outer definition.
constexpr std::string_view kExcusedStops[] = {"At save_out:", "At copy outer:"};

std::string console_end;

bool has(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

bool has_any(std::string_view text, std::span<const std::string_view> parts) {
  return std::ranges::any_of(parts, [text](std::string_view part) { return has(text, part); });
}

Files split_parts(const std::string& input) {
  Files files = {{"doc.duv", ""}};
  std::string* text = &files["doc.duv"];
  std::istringstream lines(input);
  for (std::string line; std::getline(lines, line);) {
    if (const auto part = kFileOfPart.find(line); part != kFileOfPart.end()) {
      text = &files[part->second];
    } else {
      *text += lines.eof() ? line : line + '\n';
    }
  }
  return files;
}

std::vector<std::string> command_line(const char* program, Files& files) {
  std::vector<std::string> words = {program, "doc"};
  if (files.contains("doc.ch")) words.emplace_back("doc");
  std::istringstream options(files["options"]);
  for (std::string option; std::getline(options, option);) words.push_back(option);
  return words;
}

void enter_folder(const char* folder) {
  fs::create_directories(folder);
  fs::current_path(folder);
  setenv("HOME", ".", 1);
  setenv("TMPDIR", ".", 1);
  setenv("PATH", ".", 1);  // Option "-H" would spend all the time in gcc.
}

void fill_folder(const Files& files) {
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) fs::remove_all(entry);
  for (const auto& [name, text] : files) std::ofstream(name, std::ios::binary) << text;
}

void limit_output() {
  const rlimit limit = {kLargestFile, kLargestFile};
  setrlimit(RLIMIT_FSIZE, &limit);
}

void limit_time_on_sign_in(std::string_view text) {
  static bool is_limited = false;
  if (is_limited || !has_any(text, kSignsOfMuchWork)) return;
  is_limited = true;
  std::signal(SIGPROF, [](int) { _exit(0); });
  const itimerval timer = {.it_interval = {}, .it_value = {0, kPatienceMicroseconds}};
  setitimer(ITIMER_PROF, &timer, nullptr);
}

void judge_ending() {
  const bool has_verdict = has(console_end, "\n[MAVO") && console_end.ends_with("]\n");
  const bool is_confused = has(console_end, "I'M CONFUSED") && !has_any(console_end, kExcusedStops);
  if (!has_verdict || is_confused) std::abort();
}

}  // namespace

extern "C" ssize_t __wrap_write(int descriptor, const void* bytes, std::size_t count) {
  if (descriptor == STDOUT_FILENO) {
    console_end.append(static_cast<const char*>(bytes), count);
    limit_time_on_sign_in(console_end);
    if (console_end.size() > kConsoleKept) console_end.erase(0, console_end.size() - kConsoleKept);
  }
  return __real_write(descriptor, bytes, count);
}

extern "C" int __wrap_main(int, char** argv) {
  const char* const folder = std::getenv("MAVO_FUZZ_FOLDER");
  if (!folder) {
    std::cerr << "This program is built for the fuzzer; see tests/fuzz/driver.cpp.\n";
    return 2;
  }
  enter_folder(folder);
  limit_output();
  std::ios::sync_with_stdio(false);
  std::at_quick_exit(judge_ending);
#ifdef __AFL_HAVE_MANUAL_CONTROL
  __AFL_INIT();  // Every run is forked from here.
#endif

  std::ostringstream input;
  input << std::cin.rdbuf();
  Files files = split_parts(input.str());
  fill_folder(files);
  limit_time_on_sign_in(input.view());

  std::vector<std::string> words = command_line(argv[0], files);
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  __real_main(static_cast<int>(arguments.size()), arguments.data());
  std::abort();  // Only `wrap_up` may end a run.
}
