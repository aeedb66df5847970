#include "formatter/write/line_buffer.hpp"

#include <algorithm>
#include <utility>

#include "core/bytes.hpp"
#include "core/input/state.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/output_file.hpp"
#include "core/params.hpp"

namespace mavo {
namespace {

constexpr std::size_t kLongestCharacter = 4;  // Bytes, in UTF-8.

// Where the last character of a full line begins. One that a backslash quotes begins with that.
std::size_t start_of_last_character(std::string_view line) {
  std::size_t start = line.size() - 1;
  while (continues_character(line[start]) && line.size() - start < kLongestCharacter) --start;
  // The search gives npos, and the sum 0, when there is nothing but backslashes.
  const std::size_t backslashes = start - (line.find_last_not_of('\\', start - 1) + 1);
  return start - backslashes % 2;
}

// Writes a line of TeX. A semicolon that the fixed-form reader marked as typed is a semicolon
// again; every other byte, whatever its value, is the document's own.
void ASCII_file_write(OutputFile& file, std::string_view text) {
  if (text.find(kTypedSemicolon) == std::string_view::npos) return file.write(text);
  for (const char c : text) file.put(c == kTypedSemicolon ? ';' : c);
}

}  // namespace

void LineBuffer::allocate() { chars_ = alloc<char>("ll"); }

void LineBuffer::put(std::string_view text) {
  if (text.size() <= chars_.size() - length_) {
    std::ranges::copy(text, chars_.data() + std::exchange(length_, length_ + text.size()));
  } else {
    for (const char c : text) put(c);
  }
}

// Writes the first `count` characters as a line, and keeps the rest.
void LineBuffer::flush_buffer(std::size_t count, LineEnd end) {
  if (!output_on) return clear();

  std::string_view line = text().substr(0, count);
  const bool has_newline = line.ends_with('\n');
  if (end == LineEnd::plain) line = line.substr(0, line.find_last_not_of(' ') + 1);
  ASCII_file_write(*out_file, line);
  if (end == LineEnd::per_cent) out_file->put('%');
  if (!has_newline) out_file->put('\n');
  out_line_ += lines_in(line) + (has_newline ? 0 : 1);
  comment_start_ = kNoComment;

  const std::string_view rest = text().substr(count);
  length_ = is_comment_ && !rest.empty() ? 1 : 0;
  for (const char c : rest) chars_[length_++] = c;
}

void LineBuffer::break_out() {
  const std::size_t comment_length = length_ - std::min(comment_start_, length_);
  is_comment_ = chars_[0] == '%';
  if (!(params.N_mode ? break_at_newline() : break_between_words())) {
    cut();
  } else if (is_comment_) {
    put('%');
  }
  if (!is_comment_ && comment_length > 0) carry_comment(comment_length);
  is_comment_ = false;
}

// The line just broken ended in `comment_length` characters of comment. If the break fell among
// them, the new line needs a '%' of its own.
void LineBuffer::carry_comment(std::size_t comment_length) {
  if (comment_length <= length_) {
    comment_start_ = length_ - comment_length;
    return;
  }
  put('%');
  std::rotate(chars_.data(), chars_.data() + length_ - 1, chars_.data() + length_);
}

// Text that is copied as written keeps its lines.
bool LineBuffer::break_at_newline() {
  const std::size_t newline = text().rfind('\n');
  if (newline == std::string_view::npos) return false;
  flush_buffer(newline + 1, LineEnd::plain);
  return true;
}

bool LineBuffer::break_between_words() {
  // A comment's '%' is repeated on the next line, so a break right behind it would gain nothing.
  const std::size_t first_command = is_comment_ ? 2 : 1;
  for (std::size_t k = length_; k-- > 0;) {
    const char c = chars_[k];
    const bool after_newline = k > 0 && chars_[k - 1] == '\n';
    if (c == ' ' || (c == '\n' && !after_newline)) {
      if (c == '\n') chars_[k] = '%';
      flush_buffer(k + 1, LineEnd::plain);
      return true;
    }
    if (c == '\\' && k >= first_command && chars_[k - 1] != '\\' && !after_newline) {
      flush_buffer(k, LineEnd::per_cent);
      return true;
    }
  }
  return false;
}

// The last resort, which may split a word.
void LineBuffer::cut() {
  const std::size_t count = start_of_last_character(text());
  warn("\n! Line had to be broken (output l. %u):\n%s\n", out_line_, text().substr(0, count));
  flush_buffer(count, LineEnd::per_cent);
}

// A '%' with no blank beside it may well be text, as in \verb or in a web address.
void out_copied(char c) {
  if (!output_on) return;
  out_buf.put(c);
  if (c == '%' && loc[-2] != '\\' && (is_blank(loc[-2]) || is_blank(*loc))) out_buf.mark_comment();
}

void out_composed(std::string_view text, std::size_t longest) {
  if (text.size() > longest) overflow("temp");
  out_str(text);
}

void fin_line() {
  const std::string_view input = cur0_prms->text();
  if (!out_buf.text().empty() || std::all_of(input.begin(), input.end(), is_blank)) out_buf.flush();
}

}  // namespace mavo
