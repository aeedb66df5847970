// Files that the programs write.
//
// A failed write ends the run, even one that shows only when the file is closed, and no output
// may overwrite a file that the run reads.

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/messages.hpp"
#include "platform/files.hpp"

namespace mavo {

class OutputFile {
 public:
  using Mode = platform::FileWriter::Mode;

  // Null when the file cannot be opened or is one of the run's inputs; the caller reports that.
  // `shown_as` is the name for messages, where `name` is only a temporary stand-in.
  static std::unique_ptr<OutputFile> open(std::string_view name, Mode mode = Mode::replace,
                                          std::string_view shown_as = {});
  // Shares the console's buffer.
  static OutputFile& standard_output();

  void put(char c) { check(writer_.put(c)); }
  void write(std::string_view text) { check(writer_.write(text)); }
  // Whatever is still open at the end is closed, and checked, by `wrap_up`.
  void close() { check(writer_.close()); }

  // The number of the line being written. Its writer counts the lines, which may wait in a buffer
  // for a while after they have been finished.
  unsigned line() const { return line_; }
  void count_line() { ++line_; }

 private:
  OutputFile(platform::FileWriter& writer, std::string_view name) : writer_(writer), name_(name) {}

  void check(bool written) const {
    if (!written) out_error(name_);
  }

  std::unique_ptr<platform::FileWriter> owned_;
  platform::FileWriter& writer_;
  std::string name_;
  unsigned line_ = 1;
};

// Marks a file as an input. If it is already open as an output, the run ends with the file intact.
void protect_input(const platform::FileReader& file, std::string_view name);
bool is_input_file(std::string_view name);

}  // namespace mavo
