/*
 * Merges the words of the initialisation file with those of the command line, and formats the
 * command line for output. `set_args` sorts the file's words into two lists by their first
 * character, and the order in which it appends them decides which settings win.
 */
#include "core/options/ini_file.hpp"

#include <algorithm>

#include "core/bytes.hpp"
#include "core/file_names.hpp"
#include "core/format.hpp"
#include "core/program.hpp"
#include "platform/files.hpp"
#include "platform/system.hpp"

namespace mavo {
namespace {

// Counts the words kept; blank lines and pure comments do not use it up.
constexpr std::size_t kMostIniWords = 100;
constexpr std::size_t kLongestIniLine = 199;

// The part of a long line that does not fit is dropped, lest it be taken for a word of its own.
std::string read_cut_line(platform::FileReader& file) {
  platform::FileReader::Line piece = file.read_line(kLongestIniLine);
  std::string line(piece.text);
  while (piece.cut) piece = file.read_line(kLongestIniLine);
  return line;
}

// Each line is one word, blanks and all, up to a comment.
std::vector<std::string> read_ini_words() {
  std::string name = mk_fname("HOME", /*warn_if_unset=*/false,
                              platform::environment("MAVO_INI").value_or(".mavo"));
  // A file that cannot be opened gives no words, as the loop tests the pointer first.
  const auto file = xopen(name);

  std::vector<std::string> words;
  while (file && !file->at_end() && words.size() < kMostIniWords) {
    const std::string line = read_cut_line(*file);
    // Blanks before the "%" stay in the word: "-n9 % dialect" gives "-n9 " with its last blank.
    const std::string_view word = std::string_view(line).substr(0, line.find('%'));
    if (!std::ranges::all_of(word, is_space)) words.emplace_back(word);
  }
  return words;
}

// '+' and '&' are other spellings of an option's hyphen.
std::string with_hyphen(std::string word) {
  if (word.starts_with('+') || word.starts_with('&')) word.front() = '-';
  return word;
}

// '&' is left out on purpose of the test: such a word goes to `late` and so can override the
// command line.
bool comes_early(std::string_view word) { return word.starts_with('-') || word.starts_with('+'); }

}  // namespace

MergedArguments set_args(CommandLine command_line) {
  more_includes(platform::environment("MAVO_INCLUDES").value_or(""));

  MergedArguments merged;
  for (std::size_t i = 1; i < command_line.size(); ++i) {
    merged.late.push_back(with_hyphen(command_line[i]));
  }
  // The test needs the word as spelled in the file, before `with_hyphen` makes '&' a hyphen. With
  // "-n9" on the command line and "+x" and "&r" in the file, `early` holds "-x", and `late` holds
  // "-n9", "-r".
  for (const std::string& word : read_ini_words()) {
    (comes_early(word) ? merged.early : merged.late).push_back(with_hyphen(word));
  }
  return merged;
}

std::string cmd_line(CommandLine command_line) {
  std::string words;
  for (std::size_t i = 0; i < command_line.size(); ++i) {
    if (i > 0) words += ' ';
    words += esc_file_name(command_line[i]);
  }
  return in_formatter() ? nsprintf("{\"%s\"} ", words) : nsprintf("  COMMAND LINE: \"%s\"", words);
}

std::string esc_file_name(std::string_view name, std::size_t longest) {
  std::string result;
  for (char c : name) {
    const bool special = in_formatter() && is_one_of(c, "#$%&\\^_~");
    // The backslash counts towards the length, and a pair is never split: in the formatter "a_b"
    // cut to 2 gives "a", since "\_" would make 3.
    if (result.size() + (special ? 2 : 1) > longest) break;
    if (special) result += '\\';
    result += c;
  }
  return result;
}

}  // namespace mavo
