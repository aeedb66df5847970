#include "extractor/write/text_lines.hpp"

#include <string_view>

#include "core/allocator.hpp"
#include "core/bytes.hpp"
#include "core/messages.hpp"
#include "core/output_file.hpp"
#include "extractor/pass_two.hpp"
#include "extractor/write/line_count.hpp"
#include "extractor/write/output_language.hpp"
#include "extractor/write/output_state.hpp"

namespace mavo {
namespace {

std::size_t longest_C_line = 0;  // Not counting the backslash.
std::size_t longest_X_line = 0;

bool fits_C_line(std::size_t length) {
  return text_line.text.size() - text_line.start + length <= longest_C_line;
}

// The compiler has counted each break as a line, so the line after them is given its number again.
void mark_line_after_breaks() {
  LineMarkState& mark = last_line_mark;
  if (mark.broken_lines == 0 || mark.written_to != out_file || !params.line_info) return;
  mark.line = mark.line_at(out_file->line());
  mark.broken_lines = 0;
  write_line(mark.text('#'));
  mark.written(*out_file);
}

void end_C_line() {
  const bool spliced = text_line.last_char() == '\\';
  text_line.text += '\n';
  if (!spliced) {
    out_file->write(text_line.text);
    text_line.text.clear();
  }
  text_line.start = text_line.text.size();
  flush0();
  if (!spliced) mark_line_after_breaks();
}

// Only code is broken with a backslash. A comment of the program's own is broken without one, and
// its lines are none of the document's anyway.
void split_C() {
  if (!output.meta_mode) {
    text_line.text += '\\';
    last_line_mark.count_break(*out_file);
  }
  end_C_line();
}

// Writes the first `length` characters as a line. The others begin the next one, which stays a
// comment if this one was.
void end_X_line(std::size_t length, std::string_view ending) {
  std::string& text = text_line.text;
  out_file->write(std::string_view(text).substr(0, length));
  write_line(ending);
  const bool in_comment = output.meta_mode && params.language == Language::tex;
  text.replace(0, length, in_comment ? meta_prefix() : "");
}

// The length of `text` without a UTF-8 character at its end, which may not be complete yet.
std::size_t whole_characters(std::string_view text) {
  std::size_t last = text.size() - 1;
  if (is_ascii(text[last])) return text.size();
  while (last > 0 && continues_character(text[last])) --last;
  return last > 0 ? last : text.size();
}

void split_X() {
  const std::string_view text = text_line.text;
  const std::string_view hidden_end = params.language == Language::tex ? "%" : "";
  for (std::size_t i = text.size() - 1; i > 0; --i) {
    if (text[i] == ' ') return end_X_line(i + 1, "");
    if (text[i] == '\\' && text[i - 1] != '\\') return end_X_line(i, hidden_end);
  }
  err0_print(Origin::mavogen, "Line had to be broken");
  end_X_line(whole_characters(text), hidden_end);
}

}  // namespace

void ini_text_lines() {
  longest_C_line = row_count("cb") - 1;
  longest_X_line = row_count("xb");
}

void C_out(char c) {
  if (c == '\n') return end_C_line();
  if (!fits_C_line(1) && !continues_character(c)) split_C();
  text_line.text += c;
}

void C_out(std::string_view text) {
  for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
    C_out_run(text.substr(0, end));
    end_C_line();
    text.remove_prefix(end + 1);
  }
  C_out_run(text);
}

void C_out_run(std::string_view run) {
  if (fits_C_line(run.size())) {
    text_line.text += run;
  } else {
    for (const char c : run) C_out(c);
  }
}

void X_out(char c) {
  if (c == '\n') return end_X_line(text_line.text.size(), "");
  text_line.text += c;
  if (text_line.text.size() >= longest_X_line) split_X();
}

void RAT_out(char c) {
  if (c != '\n') return text_line.text.push_back(c);
  write_line(text_line.text);
  text_line.text.clear();
  if (output.meta_mode) text_line.text += '#';
}

}  // namespace mavo
