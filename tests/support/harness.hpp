// The test harness: files go into a scratch folder, a program runs there with a clean environment,
// and its console text, exit status and files come back.

#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace mavo::test {

using ::testing::ContainsRegex;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

using Words = std::vector<std::string>;
using Files = std::map<std::string, std::string>;  // Name and contents.

struct Result {
  int status = 0;
  std::string console;  // Standard output and standard error together.
};
std::ostream& operator<<(std::ostream& out, const Result& result);

// A folder that lasts as long as this object.
class Scratch {
 public:
  explicit Scratch(const Files& files = {});
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch();

  // Makes the folders on the way.
  void write(std::string_view name, std::string_view contents) const;
  // A missing file fails the test.
  std::string read(std::string_view name) const;
  bool exists(std::string_view name) const;
  // The names of all files, sorted.
  Words list() const;
  const std::filesystem::path& path() const { return path_; }

  // Programs see only these variables, PATH, and this folder as HOME and TMPDIR.
  void set_env(const std::string& name, const std::string& value) { environment_[name] = value; }

  // Runs one of our programs, a tool on the PATH, or "./name", with `input` as its standard input.
  // A program that is missing, dies of a signal, trips a sanitizer or hangs fails the test.
  Result run(const Words& command, std::string_view input = {}) const;
  // The same for a program that must succeed; returns its console text.
  std::string output_of(const Words& command) const;

 private:
  std::filesystem::path path_;
  std::map<std::string, std::string> environment_;
};

// A file or folder of the repository.
std::filesystem::path source_path(std::string_view name);

// `first` followed by `second`.
Words operator+(Words first, const Words& second);

Words split_words(std::string_view text);
Words split_lines(std::string_view text);
std::string repeat(std::string_view text, int times);
int count_of(std::string_view text, std::string_view part);

}  // namespace mavo::test
