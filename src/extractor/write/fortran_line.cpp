#include "extractor/write/fortran_line.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/allocator.hpp"
#include "core/bytes.hpp"
#include "core/output_file.hpp"
#include "core/style/parameters.hpp"
#include "extractor/tokens.hpp"
#include "extractor/write/do_labels.hpp"
#include "extractor/write/fortran_columns.hpp"
#include "extractor/write/line_count.hpp"
#include "extractor/write/output_language.hpp"
#include "extractor/write/statement_lines.hpp"

namespace mavo {
namespace {

constexpr std::size_t indnt_size = 2;

enum class Stage : std::uint8_t { at_beginning, in_label, after_label, in_code };

struct Line {
  std::string outp_buf;
  Stage stage = Stage::at_beginning;
  bool continuation_line = false;
  bool blank_owed = false;  // A blank came when the line was full; it may prove to be the last.
  bool ampersand = false;   // The last code, here or on a line before, was the author's '&'.
  std::string comments;     // Free form: comment lines that wait for the end of this line.
};

// A copy of the statement's characters, as far as they fit.
class LastExpression {
 public:
  void allocate() { last_char_ = alloc<char>("lx"); }
  void clear() { length_ = 0; }

  void append(char c) {
    if (length_ < last_char_.size()) last_char_[length_] = c;
    ++length_;
  }

  std::string_view text() const {
    if (length_ > last_char_.size()) overflow("last expression", "lx");
    return {last_char_.data(), length_};
  }

 private:
  CountedArray<char> last_char_;
  std::size_t length_ = 0;
};

Line line;
LastExpression last_xpr;
int indent_level = 0;

std::size_t line_length() { return static_cast<std::size_t>(t_style.line_length_N); }

// However deep the nesting, some room is left for code.
std::size_t margin() {
  const auto level = static_cast<std::size_t>(std::max(indent_level, 0));
  return std::min(kCodeColumn + indnt_size * level, line_length() - indnt_size);
}

bool labelling_do_loops() {
  return params.do_labels && !line.continuation_line && is_fortran(params.language);
}

bool is_bare_continuation() {
  return line.stage == Stage::in_code && line.continuation_line &&
         line.outp_buf.size() == kCodeColumn;
}

void flush_out() {
  if (labelling_do_loops()) match_do(line.outp_buf);
  write_line(line.outp_buf);
  if (line.comments.empty()) return;
  out_file->write(line.comments);
  line.comments.clear();
}

void continue_statement() {
  if (writing_free_form()) line.outp_buf += '&';
  flush_out();
  rst_out(true);
}

// In fixed form a comment has ended the line already, and the statement ends on an empty one. Free
// form looks the same.
void end_line() {
  if (is_bare_continuation()) line.outp_buf.back() = ' ';
  const bool commented = !line.comments.empty();
  flush_out();
  if (commented) write_line(std::string(margin(), ' '));

  if (!line.ampersand) return rst_out(false);
  line.outp_buf.assign(margin(), ' ');
  line.stage = Stage::at_beginning;
  line.continuation_line = true;
  line.blank_owed = false;
}

// The first character of a line decides where it goes. False when it is not to be placed.
bool begin_line(char c, Quoting quoting) {
  if (c == ' ' && quoting != Quoting::as_typed) return false;
  line.stage = Stage::in_code;
  if (quoting == Quoting::as_typed) line.outp_buf.clear();
  if (quoting == Quoting::as_typed || line.continuation_line) return true;
  // No statement of Fortran begins with a string: this is the author's verbatim text, a statement
  // of the document like any other, though none of its characters is read as a label.
  align_statement();
  if (quoting == Quoting::string) return true;

  if (is_digit(c)) {
    line.stage = Stage::in_label;
    line.outp_buf.clear();
  } else if (c == '#') {
    line.outp_buf.assign(1, line_char());
    return false;
  }
  return true;
}

// Moves from the label to the code. False when `c` only separates the two.
bool end_label(char c) {
  line.outp_buf.resize(std::max(margin(), line.outp_buf.size() + 1), ' ');
  line.stage = Stage::after_label;
  return c != ':' && c != ' ';
}

// Breaks a full line, unless what is to come might be all that the next line would hold. False
// when `c` is not to be placed yet.
bool make_room(char c, Quoting quoting) {
  if (quoting == Quoting::none && writing_free_form()) {
    if (c == '&') return true;
    if (c == ' ') {
      line.blank_owed = true;
      return false;
    }
  }
  const bool blank_owed = line.blank_owed;
  continue_statement();
  if (blank_owed) line.outp_buf += ' ';
  return true;
}

void place(char c, Quoting quoting) {
  if (line.stage == Stage::at_beginning && !begin_line(c, quoting)) return;
  if (line.stage == Stage::in_label && !is_digit(c) && !end_label(c)) return;
  if (line.stage == Stage::after_label) line.stage = Stage::in_code;
  if (line.outp_buf.size() >= line_length() && !make_room(c, quoting)) return;
  if (labelling_do_loops()) label_do(line.outp_buf, c);
  line.outp_buf += c;
}

void set_indent_level(int level) {
  indent_level = level;
  if (line.stage == Stage::at_beginning || line.stage == Stage::after_label)
    line.outp_buf.resize(margin(), ' ');
}

}  // namespace

void ini_fortran_line() {
  last_xpr.allocate();
  rst_out(false);
}

void buffer_out(char c, Quoting quoting) {
  const bool is_code = quoting == Quoting::none;
  if (c == '\n' || (c == ';' && is_code)) return end_line();
  if ((c == '{' || c == '}') && is_code) return;

  if (c != ' ') line.ampersand = c == '&' && is_code && writing_free_form();
  if (c == tok::kTypedSemicolon && is_code) {
    last_xpr.clear();
  } else if (!line.ampersand) {
    last_xpr.append(c);
  }
  place(c == tok::kTypedSemicolon ? ';' : c, quoting);
}

void rst_out(bool continued) {
  line.outp_buf.assign(continued ? kCodeColumn : margin(), ' ');
  line.stage = continued ? Stage::in_code : Stage::at_beginning;
  line.continuation_line = continued;
  line.blank_owed = false;
  if (continued) {
    line.outp_buf[kContinuationColumn] = writing_free_form() ? '&' : t_style.cchar;
  } else {
    last_xpr.clear();
  }
}

void drop_margin() {
  if (line.stage == Stage::at_beginning) line.outp_buf.clear();
}

void indent() { set_indent_level(indent_level + 1); }

void outdent() { set_indent_level(indent_level - 1); }

bool line_holds_code() { return line.stage == Stage::in_code; }

bool label_is_pending() {
  return line.stage == Stage::in_label || line.stage == Stage::after_label;
}

// Free form would have to know now whether the statement goes on, so there the comment waits.
void interrupt_statement(std::string_view comment_line) {
  if (line.stage == Stage::at_beginning) line.outp_buf.resize(margin(), ' ');
  if (!line_holds_code() || is_bare_continuation()) return write_line(comment_line);

  if (writing_free_form()) {
    line.comments.append(comment_line) += '\n';
    flush0();
  } else {
    continue_statement();
    write_line(comment_line);
  }
}

std::string_view last_expression() { return last_xpr.text(); }

}  // namespace mavo
