/*
 * Keeps one entry for each registered output name and connects the current output language to the
 * file behind it. A request for output registers the name, looks for a file already open under
 * another name, and only then creates one, directly or as a temporary beside the target. The
 * result goes into both out_file and the option record, and a new file may get a header. At the
 * end, cmp_outfiles() closes each temporary file, compares it with its target and replaces the
 * target if they differ.
 */
#include "extractor/write/output_files.hpp"

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "core/allocator.hpp"
#include "core/colors.hpp"
#include "core/dates.hpp"
#include "core/file_names.hpp"
#include "core/hooks.hpp"
#include "core/messages.hpp"
#include "core/options/requests.hpp"
#include "core/output_file.hpp"
#include "core/program.hpp"
#include "core/scoped.hpp"
#include "extractor/write/fortran_line.hpp"
#include "extractor/write/meta_comments.hpp"
#include "extractor/write/output_language.hpp"
#include "extractor/write/output_state.hpp"
#include "platform/files.hpp"
#include "platform/temporary_file.hpp"

namespace mavo {
namespace {

constexpr std::string_view kStandardOutput = "stdout";
constexpr std::size_t kLongestHeader = 1999;

// The entry that created a file owns it through `created`. Entries for other names of that file,
// and the one for standard output, hold a plain pointer in `file` and leave `created` null.
struct CodeFile {
  std::string name;
  OutputFile* file = nullptr;  // Null until the first character is written.
  // Only the first of several names for one file has these.
  std::unique_ptr<OutputFile> created{};
  // Set only when the text goes to a temporary file, so it also marks the entries that
  // cmp_outfiles() has to deal with.
  std::unique_ptr<platform::TemporaryFile> temporary{};
};

std::deque<CodeFile> open_file;  // The option record holds views of the names, so they never move.
std::size_t num_files = 0;

// Finds the entry by exact spelling, or adds one. A repeated name takes no new room; with
// num_files at 3, the fourth different name is an overflow.
CodeFile& registered(std::string_view name) {
  const auto known = std::ranges::find(open_file, name, &CodeFile::name);
  if (known != open_file.end()) return *known;
  if (open_file.size() >= num_files) overflow("previously opened files", "nf");
  return open_file.emplace_back(CodeFile{std::string(name)});
}

[[noreturn]] void cannot_open(std::string_view name) {
  fatal(Origin::mavogen, "\n!! Can't open output file ", name);
}

// A device can be written to, but not replaced.
OutputFile* create(CodeFile& entry) {
  if (entry.name == kStandardOutput) return &OutputFile::standard_output();
  if (!params.temp_files || platform::is_special_file(entry.name)) {
    entry.created = OutputFile::open(entry.name);
  } else if (!is_input_file(entry.name)) {
    // An input file is not given a temporary, so `created` stays null and the run ends in
    // cannot_open() below. A temporary that could not be made or opened ends there too.
    entry.temporary = platform::TemporaryFile::beside(entry.name);
    if (entry.temporary) {
      entry.created =
          OutputFile::open(entry.temporary->name(), OutputFile::Mode::replace, entry.name);
    }
  }
  if (!entry.created) cannot_open(entry.name);
  return entry.created.get();
}

// Were "./a.c" created while "a.c" is open, each would overwrite the other.
OutputFile* open_under_another_name(std::string_view name) {
  if (name == kStandardOutput) return nullptr;
  for (const CodeFile& entry : open_file) {
    // Only an owner is compared, so a file is found once however many names point to it. The entry
    // being opened cannot match itself, since its `created` is still null.
    if (entry.created && platform::same_file(entry.name, name)) return entry.file;
  }
  return nullptr;
}

void out_version(std::string_view suffix) {
  const std::tm built = the_build_time();
  const std::string header =
      nsprintf("  MAVOGEN v%s, created with %s on \"%s, %s at %s.\" %s\n%s%s", version, the_system,
               the_day(built), the_cdate(built), the_time(built), local_banner, cmd_ln_buf, suffix);
  // The command line is part of the header, so a long one can reach this limit: 1999 characters
  // pass, 2000 do not.
  if (header.size() > kLongestHeader) overflow("temp");

  // While this is set, meta_prefix() returns the prefix for headers instead of the one for
  // messages.
  const Scoped in_version(output.in_version, true);
  write_message(header);
}

// True when the file is new and has been given a header.
bool open_with_header(std::string_view suffix) {
  const std::size_t language = lan_num(out_language);
  const std::string_view name = params.out_fnames[language];
  if (name.empty()) cannot_open(name);

  CodeFile& entry = registered(name);
  if (entry.file == nullptr) entry.file = open_under_another_name(name);
  const bool is_new = entry.file == nullptr;
  if (is_new) entry.file = create(entry);
  // Done for old files as well as new ones, since the language may have been writing elsewhere. It
  // must come before out_version(), which needs an open output file.
  out_file = params.out_files[language] = entry.file;
  if (!is_new) return false;

  // The header has the time of the run in it, which would make every file a changed one.
  const bool to_console = name == kStandardOutput;
  const bool has_header = params.version_hdr && !params.temp_files && !to_console;
  if (has_header) out_version(suffix);
  print_in(wt_style.color_output_file, "(%s)%s", name, to_console ? "\n" : "");
  flush_console();
  return has_header;
}

// False when the old file has stayed because nothing has changed.
bool replace_if_changed(CodeFile& entry) {
  // Closed first, so that the comparison reads the finished text. `file` cannot be null here:
  // create() either opens the temporary file or ends the run.
  entry.file->close();
  if (platform::same_contents(entry.temporary->name(), entry.name)) return false;
  // This ends the run before the replacement is tried, so an input file is not overwritten by its
  // own output.
  if (is_input_file(entry.name)) cannot_open(entry.name);

  print("(%s", entry.name);
  // A failed replacement is reported but does not stop the run, and the file still counts as
  // changed.
  if (!entry.temporary->replace_target()) {
    const std::string reason = platform::last_error();
    err0_print(Origin::mavogen, "Couldn't rename \"%s\" to \"%s\"", entry.temporary->name(),
               entry.name);
    print("%s\n", reason);
  }
  print_char(')');
  flush_console();
  return true;
}

}  // namespace

// Registers the name without creating a file. The view returned points into the entry, so it
// outlasts the caller's own string.
std::string_view was_opened(std::string_view name) {
  return name.empty() ? std::string_view() : registered(name).name;
}

// The core closes the files and removes the temporary ones.
void cls_files() {}

void ini_output_files() { num_files = row_count("nf"); }

OutputFile* created_file(std::string_view name) {
  const auto known = std::ranges::find(open_file, name, &CodeFile::name);
  return known != open_file.end() ? known->file : nullptr;
}

void open_out() {
  if (open_with_header("") && params.line_info && writing_fortran()) drop_margin();
}

void new_out(bool global, NameNumber file_name) {
  const std::size_t language = lan_num(out_language);
  const std::string_view old_name = params.out_fnames[language];
  const std::string_view new_name = new_fname(name_dir[file_name].text);
  if (global) {
    // The notice belongs at the end of the old file, so it is written before the name changes and
    // open_with_header() moves out_file on. If the old file has no text yet, it is created just to
    // hold the notice.
    need_output_file();
    write_message(nsprintf("  (Continued via @O to %s.)", new_name));
  }

  params.out_fnames[language] = new_name;
  open_with_header(global ? nsprintf("\n\n  (This file was continued via @O from %s.)", old_name)
                          : " ");
}

void cmp_outfiles() {
  print_text("\nRenaming temporary file(s):  ");
  flush_console();
  bool changed = false;
  for (CodeFile& entry : open_file) {
    if (entry.temporary && replace_if_changed(entry)) changed = true;
    entry.temporary.reset();
  }
  if (!changed) print_text("[no changes]");
}

}  // namespace mavo
