// Everything that the formatter writes passes through one line buffer, which keeps the lines short
// by breaking them where TeX will not notice. Nothing is written while the text is muted.
//
// A full line is broken at its last blank, newline or control sequence; what follows the break
// moves to the front of the buffer. A TeX comment that is broken stays a comment.

#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/allocator.hpp"
#include "formatter/scan/muting.hpp"

namespace mavo {

class LineBuffer {
 public:
  // A place in the output, good for telling whether anything has been written since.
  struct Position {
    unsigned line = 0;
    std::size_t column = 0;
    bool operator==(const Position&) const = default;
  };

  // Takes the buffer from the allocator, once, at start-up.
  void allocate();

  void put(char c) {
    while (length_ == chars_.size()) [[unlikely]] break_out();
    chars_[length_++] = c;
  }

  void put(std::string_view text);

  // The '%' just put begins a comment, which has to stay one if the line is broken inside it.
  void mark_comment() { comment_start_ = std::min(comment_start_, length_ - 1); }

  // Writes what the buffer holds as one line, even if that is nothing.
  void flush() { flush_buffer(length_, LineEnd::plain); }

  // Writes an empty line ahead of what the buffer holds.
  void write_empty_line() { flush_buffer(0, LineEnd::plain); }

  // The line so far, and the ways to take some or all of it back.
  std::string_view text() const { return {chars_.data(), length_}; }
  void drop(std::size_t count) { length_ -= count; }
  void clear() {
    length_ = 0;
    comment_start_ = kNoComment;
  }

  Position position() const { return {out_line_, length_}; }

  // The output goes on in a new file, which begins with `written`: the warning of a cut line names
  // the line of that file.
  void start_file(std::string_view written = {}) { out_line_ = 1 + lines_in(written); }

 private:
  // A line that ends in '%' is joined to the next without a blank.
  enum class LineEnd { plain, per_cent };

  static constexpr std::size_t kNoComment = std::string_view::npos;

  static unsigned lines_in(std::string_view text) {
    return static_cast<unsigned>(std::ranges::count(text, '\n'));
  }

  void flush_buffer(std::size_t count, LineEnd end);
  void break_out();
  void carry_comment(std::size_t comment_length);
  bool break_at_newline();
  bool break_between_words();
  void cut();

  CountedArray<char> chars_;
  std::size_t length_ = 0;
  std::size_t comment_start_ = kNoComment;
  bool is_comment_ = false;  // The line being broken begins with '%'.
  unsigned out_line_ = 1;    // The line of the file that the buffer begins.
};

inline LineBuffer out_buf;

// Append a character or a string to the line.
inline void out(char c) {
  if (output_on) out_buf.put(c);
}
inline void out_str(std::string_view text) {
  if (output_on) out_buf.put(text);
}

// Appends the character of the author's TeX text that has just been taken from the input.
void out_copied(char c);

// Appends a text that the formatter has composed, and that ends the run if it is over `longest`.
void out_composed(std::string_view text, std::size_t longest);

// Ends the line. An empty one is written only where the input line is blank too, since to TeX it
// ends a paragraph.
void fin_line();

}  // namespace mavo
