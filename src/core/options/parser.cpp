/*
 * Feeds words to `obey_option` or records them as file names, from two sources. The command line
 * comes as ready-made words, early ones first; a language command is first scanned from the input
 * line through `loc`, joined into one text and split into words. `doing_cmd_line` tells the two
 * apart, and only the command line may name files.
 */
#include "core/options/parser.hpp"

#include <cstddef>
#include <string>
#include <vector>

#include "core/bytes.hpp"
#include "core/fields.hpp"
#include "core/input/state.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/options/letters.hpp"
#include "core/options/requests.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/reserved.hpp"
#include "core/scoped.hpp"
#include "core/style/parameters.hpp"

namespace mavo {
namespace {

// Leaves room for an extension.
constexpr std::size_t kLongestGivenName = 195;

// The options of one language command.
constexpr std::size_t kLongestArgumentText = 500;
constexpr std::size_t kMostArguments = 100;

std::string checked_file_name(std::string_view word) {
  if (word.size() > kLongestGivenName) fatal(Origin::none, "!! Filename too long: ", word);
  return std::string(word == "-" ? "stdin" : word);
}

// With '.' as the delimiter, "fix" becomes "fix.cch", while "fix.x" stays as it is. The delimiter
// is the one in force now, so a "-E" counts only if it was obeyed earlier.
std::string change_file_name(std::string_view word) {
  std::string name = checked_file_name(word);
  const bool complete = word == "-" || params.ext_search || is_one_of(wt_style.ext_delimiter, word);
  return complete ? name : nsprintf("%s%cch", name, wt_style.ext_delimiter);
}

// Position decides the meaning: the first name is the main file, the second the change file, and
// further ones are ignored with a warning.
void name_file(std::string_view word) {
  if (!doing_cmd_line) {
    warn("\n! File name \"%s\" is not allowed as optional argument; ignored.\n", word);
  } else if (!named_files.found_duv) {
    named_files.duv_name = checked_file_name(word);
    named_files.found_duv = true;
  } else if (!named_files.found_change) {
    named_files.change_name = change_file_name(word);
    named_files.found_change = true;
  } else {
    warn("! Warning: Ignoring multiple change file \"%s\".\n", word);
  }
}

void obey_word(std::string_view word, std::string& style_lines) {
  if (word.starts_with('-') && word != "-") {
    obey_option(word, style_lines);
  } else {
    name_file(word);
  }
}

// The next character of the input line, which is as good as blank from its end on.
char next_in_line() { return loc < limit() ? *loc : ' '; }

// The "9" of "@n9", which with the command's letter makes the option "-n9".
std::string read_attached_option(char letter) {
  std::string option = {'-', letter};
  // At the end of the line `next_in_line` gives a blank, which stops the loop before `*loc` could
  // be read there.
  for (; !is_one_of(next_in_line(), " \t["); ++loc) {
    // `loc` stays on the '|', so that the caller's scanner still meets it.
    if (*loc == '|' && parsing_mode == ParsingMode::inner) {
      err0_print(Origin::common,
                 "WARNING:  Code mode ended during unbracketed optional argument.  "
                 "Should there be white space after language command?");
      break;
    }
    option += *loc;
  }
  return option;
}

// With `loc` at the '['. The end of the line serves as a ']'.
std::string read_bracketed_options() {
  std::string options;
  for (++loc; loc < limit() && *loc != ']'; ++loc) options += *loc;
  if (loc < limit()) ++loc;
  return options;
}

std::string read_optional_arguments(char letter) {
  std::string text;
  if (!is_one_of(next_in_line(), " \t[")) text = read_attached_option(letter);
  // For "@n9[-k -n/]" the text becomes "-n9 -k -n/", which later splits into three options.
  if (next_in_line() == '[') text += ' ' + read_bracketed_options();
  if (text.size() > kLongestArgumentText) overflow("arg buffer bytes");
  return text;
}

std::vector<std::string_view> to_args(std::string_view text) {
  std::vector<std::string_view> words = words_of(text);
  if (words.size() > kMostArguments) {
    err0_print(Origin::common, "Too many command-line or optional arguments; must be < %d",
               kMostArguments);
    // The surplus words are dropped and the first `kMostArguments` are still obeyed.
    words.resize(kMostArguments);
  }
  return words;
}

}  // namespace

void do_args(const MergedArguments& arguments) {
  // Restores the old value on return, so that language commands in the document are not taken for
  // the command line.
  const Scoped on_command_line(doing_cmd_line, true);
  for (const std::string& word : arguments.early) obey_word(word, style_sources.early_lines);
  for (const std::string& word : arguments.late) obey_word(word, style_sources.late_lines);
}

void opt_args(char letter) {
  // Comes before the options, so that they act on the language just selected.
  ini_language(letter);
  const std::string text = read_optional_arguments(letter);
  std::string unread_style_lines;  // The style input has been read by now.
  for (std::string_view word : to_args(text)) obey_word(word, unread_style_lines);
  fin_language();
}

void usage(std::string_view text) {
  const char dot = wt_style.ext_delimiter;
  fatal(Origin::none, nsprintf("%s!! Usage:  %s duvfile[%cduv] [changefile[%cch]] [-option...]\n",
                               text, lowercase(program_name()), dot, dot));
}

}  // namespace mavo
