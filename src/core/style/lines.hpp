// The lines of the style input: the early "-p" options, the style file, then the late ones.

#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/files.hpp"

namespace mavo {

class StyleLines {
 public:
  StyleLines();

  // Makes the next line that of `style_position`. When there is none, that stays on the last line,
  // for the sake of a message about what is missing from it.
  bool sty_line();

 private:
  enum class Source { early_options, file, late_options };

  void begin(Source source);
  void open_file();
  bool next_of_options();
  bool next_of_file();
  void load(platform::FileReader::Line line);

  std::size_t longest_;
  Source source_ = Source::early_options;
  unsigned lines_read_ = 0;
  std::string_view options_;  // Those not yet read.
  std::unique_ptr<platform::FileReader> file_;
};

}  // namespace mavo
