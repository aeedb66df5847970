/*
 * Feeds the style input to its reader one line at a time, from three sources in a fixed order.
 * `source_` records the stage and only moves forward: when a source has no more lines, the same
 * call goes on to the next. Each line ends up in the shared `style_position`, from which the lexer
 * reads and the messages take their place.
 */
#include "core/style/lines.hpp"

#include <string>

#include "core/allocator.hpp"
#include "core/file_names.hpp"
#include "core/messages.hpp"
#include "core/options/requests.hpp"
#include "core/progress.hpp"
#include "core/style/position.hpp"

namespace mavo {

// `style_sources` must be filled in by now, since the early lines are picked up here; the late
// ones are fetched only when their turn comes.
StyleLines::StyleLines() : longest_(row_count("sb")), options_(style_sources.early_lines) {
  style_position.file_name = style_sources.style_file_name;
}

bool StyleLines::sty_line() {
  if (source_ == Source::early_options) {
    if (next_of_options()) return true;
    begin(Source::file);
    open_file();
  }
  if (source_ == Source::file) {
    if (next_of_file()) return true;
    begin(Source::late_options);
    options_ = style_sources.late_lines;
  }
  return next_of_options();
}

// Line numbers restart at 1 in each source.
void StyleLines::begin(Source source) {
  source_ = source;
  lines_read_ = 0;
}

// Only a file that the user asked for by name is missed.
void StyleLines::open_file() {
  const std::string& given = style_sources.style_file_name;
  if (given.empty()) return;
  const bool asked_for = style_sources.warn_if_absent;
  std::string name =
      asked_for ? add_prefix(given) : mk_fname("MAVO_STYLE_DIR", /*warn_if_unset=*/false, given);
  if (asked_for) style_position.file_name = name;

  file_ = xopen(name);
  if (file_) {
    reading(name, /*ends_line=*/true);
  } else if (asked_for) {
    load({});
    err0_print(Origin::style, "Can't open style file \"%s\"", name);
  }
}

bool StyleLines::next_of_options() {
  if (options_.empty()) return false;
  // Each line in `options_` has to end in '\n'.
  const std::size_t length = options_.find('\n');
  const bool cut = length > longest_;
  ++lines_read_;
  load({options_.substr(0, cut ? longest_ : length), cut});
  // What is cut off becomes the next line, with its own number: if `longest_` is 4, "abcdef\n" is
  // read as "abcd", then "ef".
  options_.remove_prefix(cut ? longest_ : length + 1);
  return true;
}

bool StyleLines::next_of_file() {
  if (!file_ || file_->at_end()) return false;
  const platform::FileReader::Line line = file_->read_line(longest_);
  // An empty text at the end is no line, but a last line without '\n' still counts.
  if (file_->at_end() && line.text.empty()) return false;
  ++lines_read_;
  load(line);
  return true;
}

void StyleLines::load(platform::FileReader::Line line) {
  style_position.from_sprm = source_ != Source::file;
  style_position.s_line = lines_read_;
  style_position.sbuf = line.text;
  style_position.sloc = 0;
  // Comes last, so that the message refers to the line just stored.
  if (line.cut) err0_print(Origin::style, "Input line too long; max is %u characters", longest_);
}

}  // namespace mavo
