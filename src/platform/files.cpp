/*
 * Reads and writes files through POSIX calls, translating each name with native_path as it goes to
 * the system. A reader pulls blocks into a string and cuts lines from it, while a writer gathers
 * text in a buffer until a flush. Writers made by FileWriter::open stay listed in `open_writers`
 * until release takes them out, which is how close_all and abandon find them. A failure met in a
 * destructor waits in `unreported_failure` for the next close_all.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/paths.hpp"

namespace mavo::platform {
namespace {

constexpr std::size_t kBlockSize = 1 << 16;

// The files being written, and the first one whose failure had nobody to report to.
std::vector<FileWriter*> open_writers;
std::optional<std::string> unreported_failure;

std::optional<FileId> id_of(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  return FileId{status.st_dev, status.st_ino};
}

std::optional<FileId> id_of(int descriptor) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 ? id_of(status) : std::nullopt;
}

bool is_directory(int descriptor) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

// Adds a block of the file to `text`. Returns its size: 0 at the end of the file, -1 on failure.
ssize_t read_block(int descriptor, std::string& text) {
  char block[kBlockSize];
  ssize_t size;
  do {
    // A signal can interrupt the call before any byte has arrived, which is no failure, so the
    // read is tried again.
    size = ::read(descriptor, block, sizeof block);
  } while (size < 0 && errno == EINTR);
  if (size > 0) text.append(block, static_cast<std::size_t>(size));
  return size;
}

std::optional<std::string> read_all(int descriptor) {
  std::string text;
  ssize_t size;
  do {
    size = read_block(descriptor, text);
  } while (size > 0);
  // A read error discards the text gathered so far, so callers never get part of a file as if it
  // were the whole.
  return size == 0 ? std::optional(std::move(text)) : std::nullopt;
}

std::optional<std::string> contents_of(std::string_view name) {
  const int descriptor = ::open(native_path(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  std::optional<std::string> text = read_all(descriptor);
  ::close(descriptor);
  return text;
}

bool write_all(int descriptor, std::string_view text) {
  while (!text.empty()) {
    // The system may take only part of the text; the rest goes round again.
    const ssize_t size = ::write(descriptor, text.data(), text.size());
    if (size < 0 && errno == EINTR) continue;
    if (size <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(size));
  }
  return true;
}

}  // namespace

std::optional<FileId> file_id(std::string_view name) {
  struct stat status {};
  return stat(native_path(name).c_str(), &status) == 0 ? id_of(status) : std::nullopt;
}

bool same_file(std::string_view first, std::string_view second) {
  // An id for the first name settles the matter, since a second name without one compares unequal.
  if (const std::optional<FileId> id = file_id(first)) return id == file_id(second);

  // The first name leads to no regular file, so bare names and folders are compared instead:
  // `out/a.tex` and `./out/a.tex` match if the folder exists.
  const std::string_view folder = directory_of(first);
  const std::string_view other_folder = directory_of(second);
  if (first.substr(folder.size()) != second.substr(other_folder.size())) return false;
  struct stat status {};
  struct stat other_status {};
  // The added '.' turns the empty folder of a bare name into the current directory, and leaves
  // `out/` the same directory as `out/.`.
  return stat((native_path(folder) + '.').c_str(), &status) == 0 &&
         stat((native_path(other_folder) + '.').c_str(), &other_status) == 0 &&
         status.st_dev == other_status.st_dev && status.st_ino == other_status.st_ino;
}

bool is_special_file(std::string_view name) {
  struct stat status {};
  return stat(native_path(name).c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

std::unique_ptr<FileReader> FileReader::open(std::string_view name) {
  std::unique_ptr<FileReader> reader(new FileReader);
  reader->descriptor_ = ::open(native_path(name).c_str(), O_RDONLY | O_CLOEXEC);
  // A directory can be opened for reading, so it is refused here, and the reader's destructor
  // closes the descriptor.
  if (reader->descriptor_ < 0 || is_directory(reader->descriptor_)) return nullptr;
  reader->id_ = id_of(reader->descriptor_);
  return reader;
}

std::unique_ptr<FileReader> FileReader::standard_input() {
  // The standard input can be consumed only once, so its text is kept for later readers. Their
  // `descriptor_` stays -1, which keeps read_more and the destructor away from it.
  static const std::optional<std::string> whole = read_all(STDIN_FILENO);
  std::unique_ptr<FileReader> reader(new FileReader);
  reader->id_ = id_of(STDIN_FILENO);
  reader->text_ = whole.value_or("");
  reader->failed_ = !whole;
  return reader;
}

FileReader::~FileReader() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool FileReader::read_more() {
  if (descriptor_ < 0 || at_end_) return false;
  // Drops the text already delivered, which invalidates the views that earlier lines gave out.
  text_.erase(0, std::exchange(next_, 0));
  const ssize_t size = read_block(descriptor_, text_);
  failed_ = size < 0;
  return size > 0;
}

FileReader::Line FileReader::read_line(std::size_t longest) {
  // Computed anew at each use, because read_more changes both `text_` and `next_`.
  const auto unread = [&] { return std::string_view(text_).substr(next_); };
  // Leaves room for CR LF: with a limit of 80, a full line and its end take 82 bytes, and fewer
  // could not tell it from a longer line.
  const std::size_t with_line_end = longest + 2;

  std::size_t newline = unread().find('\n');
  while (newline == std::string_view::npos && unread().size() < with_line_end && read_more())
    newline = unread().find('\n');

  std::string_view line = unread().substr(0, newline);
  const bool has_newline = newline != std::string_view::npos;
  if (has_newline && line.ends_with('\r')) line.remove_suffix(1);
  if (line.size() > longest) {
    // Only the part returned is consumed. With a limit of 5, "abcdefg" comes out as "abcde", cut,
    // and then "fg".
    next_ += longest;
    return {line.substr(0, longest), true};
  }
  next_ += has_newline ? newline + 1 : line.size();
  // A file holding "a\n" gives "a" and then an empty line with `at_end_` set; without the newline,
  // "a" itself sets it.
  at_end_ = !has_newline;
  return {line, false};
}

std::unique_ptr<FileWriter> FileWriter::open(std::string_view name, Mode mode) {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::append ? O_APPEND : 0);
  const int descriptor = ::open(native_path(name).c_str(), flags, kOrdinaryPermissions);
  if (descriptor < 0) return nullptr;
  std::unique_ptr<FileWriter> writer(new FileWriter(descriptor, name));
  writer->id_ = id_of(descriptor);
  // Only a regular file has an id. On a pipe the ftruncate in flush would fail and spoil the
  // writer.
  writer->holds_old_text_ = mode == Mode::replace && writer->id_;
  open_writers.push_back(writer.get());
  return writer;
}

FileWriter& FileWriter::standard_output() {
  static FileWriter writer(STDOUT_FILENO, "stdout");
  return writer;
}

std::optional<std::string> FileWriter::close_all() {
  std::optional<std::string> failed = std::exchange(unreported_failure, std::nullopt);
  // close takes the writer off the list even when writing fails, so the front is a new one each
  // round and the loop ends.
  while (!open_writers.empty()) {
    FileWriter& writer = *open_writers.front();
    if (!writer.close() && !failed) failed = writer.name_;
  }
  return failed;
}

std::optional<std::string> FileWriter::abandon(FileId id) {
  for (FileWriter* writer : open_writers) {
    if (writer->id_ != id) continue;
    // This changes the list that the loop is walking, so the function must return at once.
    writer->release();
    return writer->name_;
  }
  return std::nullopt;
}

FileWriter::~FileWriter() {
  if (descriptor_ >= 0 && !close() && !unreported_failure) unreported_failure = name_;
}

bool FileWriter::flush() {
  // The exchange makes this happen once, before the first byte is written. It also happens with an
  // empty buffer, so a replaced file to which nothing was written ends up empty.
  if (std::exchange(holds_old_text_, false) && ftruncate(descriptor_, 0) != 0) failed_ = true;
  if (!failed_ && !write_all(descriptor_, buffer_)) failed_ = true;
  buffer_.clear();
  return !failed_;
}

bool FileWriter::close() {
  const bool flushed = flush();
  if (descriptor_ < 0 || this == &standard_output()) return flushed;
  // release stands first so that the descriptor is closed even after a failed flush.
  return release() && flushed;
}

bool FileWriter::release() {
  std::erase(open_writers, this);
  return ::close(std::exchange(descriptor_, -1)) == 0;
}

bool same_contents(std::string_view first, std::string_view second) {
  // Files that are not regular are ruled out before reading, which could block on a pipe or use up
  // its data.
  if (!file_id(first) || !file_id(second)) return false;
  const std::optional<std::string> text = contents_of(first);
  return text && text == contents_of(second);
}

// Call it before anything else can overwrite errno.
std::string last_error() { return std::strerror(errno); }

}  // namespace mavo::platform
