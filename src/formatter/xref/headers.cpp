#include "formatter/xref/headers.hpp"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/colors.hpp"
#include "core/console.hpp"
#include "core/file_names.hpp"
#include "core/input/levels.hpp"
#include "core/input/state.hpp"
#include "core/messages.hpp"
#include "core/scoped.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/xref/references.hpp"
#include "formatter/xref/typedefs.hpp"
#include "platform/files.hpp"
#include "platform/paths.hpp"
#include "platform/system.hpp"
#include "platform/temporary_file.hpp"

namespace mavo {
namespace {

using platform::TemporaryFile;

std::unique_ptr<TemporaryFile> temp_in;   // The one line that includes the header.
std::unique_ptr<TemporaryFile> temp_out;  // What the preprocessor makes of it.
bool has_given_up = false;

class HeaderLexer {
 public:
  explicit HeaderLexer(platform::FileReader& file) : file_(file) {}

  // An identifier (in `id_text`), a constant, a string, any other character, or `code::new_module`
  // at the end of the file.
  Code next() {
    do {
      take_prefix([](char c) { return c <= ' '; });
    } while (line_.empty() && read_line());
    if (line_.empty()) return code::new_module;

    const char c = line_.front();
    if (is_digit(c)) {
      take_prefix([](char next) { return is_identifier_char(next) || is_one_of(next, ".'"); });
      return code::constant;
    }
    if (is_identifier_char(c)) {
      id_text = take_prefix(is_identifier_char);
      return code::identifier;
    }
    line_.remove_prefix(1);
    if (c != '"' && c != '\'') return c;
    skip_string(c);
    return code::string;
  }

 private:
  bool read_line() {
    if (file_.at_end()) return false;
    line_ = file_.read_line(std::numeric_limits<int>::max()).text;
    if (line_.starts_with('#')) line_ = {};  // A pragma.
    return true;
  }

  template <class Predicate>
  std::string_view take_prefix(Predicate belongs) {
    const std::string_view prefix(line_.begin(), std::ranges::find_if_not(line_, belongs));
    line_.remove_prefix(prefix.size());
    return prefix;
  }

  void skip_string(char quote) {
    std::size_t end = 0;
    while (end < line_.size() && line_[end] != quote) end += line_[end] == '\\' ? 2U : 1U;
    line_.remove_prefix(std::min(end + 1, line_.size()));
  }

  platform::FileReader& file_;
  std::string_view line_;
};

void scan_typedef(HeaderLexer& lexer) {
  TypedefScan scan(TypedefScan::Source::header);
  while (!scan.has_finished()) {
    const Code token = lexer.next();
    if (token == code::new_module) return;
    scan.take(token);
  }
}

// The words that begin the declaration of a type. Knowing them beforehand keeps the thousands of
// other words in a header out of the name table.
std::vector<const NAME_ENTRY*> declaring_words() {
  std::vector<const NAME_ENTRY*> words;
  for (const NAME_ENTRY& name : name_dir) {
    const Category category = name.cat[params.lan_no];
    if (category == cat::typedef_like || category == cat::class_like) words.push_back(&name);
  }
  return words;
}

void scan_for_types(HeaderLexer& lexer) {
  const std::vector<const NAME_ENTRY*> words = declaring_words();
  for (Code token = lexer.next(); token != code::new_module; token = lexer.next()) {
    if (token != code::identifier) continue;
    const auto word = std::ranges::find(words, id_text, &NAME_ENTRY::text);
    if (word == words.end()) continue;
    if ((*word)->cat[params.lan_no] == cat::typedef_like) {
      scan_typedef(lexer);
    } else if (lexer.next() == code::identifier) {
      xref_type_name(id_lookup(id_text));
    }
  }
}

bool write_include_line(std::string_view header) {
  const auto file =
      platform::FileWriter::open(temp_in->name(), platform::FileWriter::Mode::replace);
  return file && file->write(nsprintf("#include %s\n", header)) && file->close();
}

// Each run gets a new output file, so that a run that fails cannot leave the last header's text to
// be scanned again.
bool prepare_files(std::string_view header) {
  const std::string& suffix = wt_style.suffix[params.lan_no];
  const std::string ending = suffix.empty() ? "" : "." + suffix;
  if (!temp_in) temp_in = TemporaryFile::create(ending);
  temp_out = TemporaryFile::create("");
  if (temp_in && temp_out && write_include_line(header)) return true;

  warn("\n! Can't open temporary file `%s'", temp_in ? temp_in->name() : "*" + ending);
  return false;
}

// Its exit status does not matter: what it wrote, if anything, is still worth reading.
bool run_preprocessor() {
  const std::vector<std::string> words = {
      params.language == Language::c ? "gcc" : "g++",
      "-E",
      "-P",
      "-I" + (dvprefix.empty() ? "." : platform::native_path(dvprefix)),
      "-I.",
      "-o",
      temp_out->name(),
      temp_in->name()};
  if (!params.tidy_temps) {
    for (const std::string& word : words) print("%c%s", &word == &words.front() ? '\n' : ' ', word);
    print_char('\n');
  }
  flush_console();
  if (platform::run_program(words).has_value()) return true;

  warn("\n! Can't run `%s'; no more headers are scanned\n", words.front());
  return false;
}

void scan_output(std::string_view header) {
  // A header counts as one more level of inclusion.
  if (!has_room_for_level()) return;
  const auto file = platform::FileReader::open(temp_out->name());
  if (!file) return;

  const bool qtd_file = header.starts_with('"');
  const Scoped indexing(references_wanted,
                        params.xref_includes || (params.xref_quoted && qtd_file));
  print_in(wt_style.color_include_file, " (%s", header);
  HeaderLexer lexer(*file);
  scan_for_types(lexer);
  print_in(wt_style.color_include_file, ")");
}

}  // namespace

void get_iformats(std::string_view header) {
  if (has_given_up) return;
  std::string name(header);
  std::erase(name, kBreakMark);

  has_given_up = !prepare_files(name) || !run_preprocessor();
  if (!has_given_up) scan_output(name);
}

void release_header_files() {
  for (std::unique_ptr<TemporaryFile>* file : {&temp_in, &temp_out}) {
    if (*file && !params.tidy_temps) (*file)->keep();
    file->reset();
  }
}

}  // namespace mavo
