// Reading, writing and comparing files. Every operation reports failure.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace mavo::platform {

// What a new file may allow, before the user's mask takes its part.
inline constexpr unsigned kOrdinaryPermissions = 0666;

// Tells regular files apart, whatever names and links lead to them.
using FileId = std::pair<std::uint64_t, std::uint64_t>;  // The device and the inode.

// Nothing when `name` is missing or no regular file (a device, a pipe, a directory).
std::optional<FileId> file_id(std::string_view name);

// Whether two names lead to one regular file, or would once it had been created.
bool same_file(std::string_view first, std::string_view second);

// Whether `name` exists but is no regular file.
bool is_special_file(std::string_view name);

// A text file, read line by line. CR LF ends a line just as LF does.
class FileReader {
 public:
  struct Line {
    std::string_view text;  // Without its line end; valid until the next read.
    bool cut;               // The line was longer than asked for; its rest is the next line.
  };

  // Null when the file cannot be opened or is a directory.
  static std::unique_ptr<FileReader> open(std::string_view name);
  // Every reader of the standard input delivers it whole, from its first byte.
  static std::unique_ptr<FileReader> standard_input();

  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  ~FileReader();

  Line read_line(std::size_t longest);

  // The last read ran into the end of the file, with or without text before it.
  bool at_end() const { return at_end_; }
  // That end was really a read error.
  bool failed() const { return failed_; }
  std::optional<FileId> id() const { return id_; }

 private:
  FileReader() = default;
  bool read_more();

  int descriptor_ = -1;
  std::optional<FileId> id_;
  std::string text_;
  std::size_t next_ = 0;
  bool at_end_ = false;
  bool failed_ = false;
};

// A buffered output file. Once a write has failed, every later operation fails too.
class FileWriter {
 public:
  enum class Mode { replace, append };

  // Null when the file cannot be opened. A file that is to be replaced keeps its old contents
  // until the first flush, so `abandon` can still save it.
  static std::unique_ptr<FileWriter> open(std::string_view name, Mode mode);
  static FileWriter& standard_output();

  // Closes every file but the standard output. Returns the name of one that failed.
  static std::optional<std::string> close_all();
  // Closes the writer of file `id` without writing what it holds, and returns its name.
  static std::optional<std::string> abandon(FileId id);

  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter();

  bool put(char c) {
    buffer_.push_back(c);
    return buffer_.size() < kFlushAt || flush();
  }
  bool write(std::string_view text) {
    buffer_.append(text);
    return buffer_.size() < kFlushAt || flush();
  }
  bool flush();
  bool close();

 private:
  static constexpr std::size_t kFlushAt = 1 << 16;

  FileWriter(int descriptor, std::string_view name) : descriptor_(descriptor), name_(name) {}
  bool release();

  int descriptor_;
  std::string name_;
  std::optional<FileId> id_;
  std::string buffer_;
  bool holds_old_text_ = false;
  bool failed_ = false;
};

// Whether both files can be read and hold the same bytes.
bool same_contents(std::string_view first, std::string_view second);

// The system's words for the failure of the last operation.
std::string last_error();

}  // namespace mavo::platform
