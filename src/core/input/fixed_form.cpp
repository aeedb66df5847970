#include "core/input/fixed_form.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bytes.hpp"
#include "core/input/lines.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"

namespace mavo {
namespace {

constexpr std::size_t kLabelWidth = 5;  // The continuation mark follows the label field...
constexpr std::size_t kCodeStart = 6;   // ...and the code follows the mark.
constexpr std::size_t kLastColumn = 72;
constexpr std::size_t kGap = 5;        // Blanks between joined lines.
constexpr std::size_t kRoomAtEnd = 2;  // Blanks after the last one.
constexpr std::size_t kOpen = std::string::npos;

// The bytes that can open or close a comment or a character constant.
constexpr ByteClass kMayDelimit([](char c) {
  return is_one_of(c, "*/'\"!") || c == kShortComment || c == kLongComment;
});

bool all_blank(std::string_view text) { return without_trailing_blanks(text).empty(); }

bool is_control_line(std::string_view line) {
  return line.starts_with('@') && !line.starts_with("@/");
}

bool has_comment_column(std::string_view line) {
  return !line.empty() &&
         (is_one_of(line[0], "Cc*") || line[0] == kShortComment || line[0] == kLongComment);
}

bool is_comment_line(std::string_view line) {
  if (has_comment_column(line)) return true;
  line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  return line.starts_with(kShortComment) || line.starts_with(kLongComment) ||
         line.starts_with("/*") || (line.starts_with("//") && params.slash_cmnts[params.lan_no]);
}

bool is_continuation(std::string_view line) {
  return line.size() > kLabelWidth && !is_one_of(line[kLabelWidth], " 0") &&
         all_blank(line.substr(0, kLabelWidth));
}

// Reads a line with its tabs, semicolons and '!' comments in their internal form. Trailing blanks
// stay, since they may belong to a character constant.
bool read_card(INPUT_PRMS& input, std::string& card) {
  const std::optional<std::string_view> line = read_physical_line(input);
  if (!line) return false;
  const bool bang_comments = params.bang_cmnts[params.lan_no] && !line->starts_with('@');
  const auto rest = std::ranges::find_if(*line, [](char c) { return is_one_of(c, "\t;!"); });
  card.assign(line->begin(), rest);
  for (char c : std::string_view(rest, line->end())) {
    if (c == '\t') {
      card.append(kCodeStart, ' ');
    } else if (c == ';') {
      card += kTypedSemicolon;
    } else if (c != '!' || !bang_comments) {
      card += c;
    } else if (card.ends_with('\\')) {
      card.back() = '!';
    } else {
      card += kShortComment;
    }
  }
  return true;
}

// Gives a comment line the opener that the scanners know. One with no text is an empty line.
void mark_comment_line(std::string& card) {
  if (without_trailing_blanks(card).size() == 1) {
    card.clear();
  } else if (has_comment_column(card)) {
    card[0] = kShortComment;
  }
}

// A statement while its lines are joined.
class Statement {
 public:
  void start(std::string_view card);
  void add_line(std::string_view card);
  void add_comment_line(std::string_view card);
  void add_continuation(std::string& card);
  std::string_view finish();

  bool in_long_comment() const { return !comments_.empty() && comments_.back().end == kOpen; }
  bool is_blank() const { return all_blank(text_); }
  bool has_room_for(std::string_view card) const {
    return fits_line_buffer(text_.size() + kGap + without_trailing_blanks(card).size());
  }

 private:
  struct Comment {
    bool is_long;
    std::size_t start;  // Of the opener.
    std::size_t end;    // After the closer; for a short comment, of its line.
  };

  void append(std::string_view card, std::size_t columns_skipped = 0);
  void add_waiting_comments();
  bool constant_runs_into(std::string_view card) const;
  void scan_for_cmnts(std::size_t from);
  void merge_adjacent_comments();
  void close_inner_short_comments();
  void place_semicolon();

  std::size_t opener_length(const Comment& comment) const {
    return text_[comment.start] == '/' ? 2 : 1;
  }
  std::string_view between(std::size_t start, std::size_t end) const {
    return std::string_view(text_).substr(start, end - start);
  }
  bool ends_in_constant() const {
    return string_char_ && (comments_.empty() || comments_.back().end != text_.size());
  }

  std::string text_;
  std::vector<Comment> comments_;
  char string_char_ = '\0';      // The quote of an open character constant.
  std::size_t last_column_ = 0;  // Of the last line's text, its tabs expanded.
  // Comment lines between the halves of a character constant wait until it has ended.
  std::vector<std::string> waiting_comments_;
};

void Statement::start(std::string_view card) {
  text_.clear();
  comments_.clear();
  string_char_ = '\0';
  append(card);
}

void Statement::append(std::string_view card, std::size_t columns_skipped) {
  const std::string_view line = without_trailing_blanks(card);
  last_column_ = line.size();

  const std::size_t start = text_.size();
  text_ += line.substr(std::min(columns_skipped, line.size()));
  if (!fits_line_buffer(text_.size())) line_too_long();
  scan_for_cmnts(start);
}

void Statement::add_line(std::string_view card) {
  text_.append(kGap, ' ');
  append(card);
}

void Statement::add_comment_line(std::string_view card) {
  if (ends_in_constant()) {
    waiting_comments_.emplace_back(card);
  } else {
    add_line(card);
  }
}

void Statement::add_waiting_comments() {
  for (const std::string& card : waiting_comments_) add_line(card);
  waiting_comments_.clear();
}

// The second case is a doubled quote that the end of the line has split.
bool Statement::constant_runs_into(std::string_view card) const {
  return ends_in_constant() || (last_column_ == kLastColumn && card.size() > kCodeStart &&
                                is_one_of(text_.back(), "'\"") && card[kCodeStart] == text_.back());
}

void Statement::add_continuation(std::string& card) {
  if (constant_runs_into(card)) {
    // The compiler reads a line as 72 columns, so the constant holds blanks up to there, whether
    // they were typed or not.
    text_.append(std::max(kLastColumn, last_column_) - last_column_, ' ');
    append(card, kCodeStart);
    if (!string_char_ && !in_long_comment()) add_waiting_comments();
  } else {
    card[kLabelWidth] = ' ';
    add_line(card);
  }
}

// A doubled quote needs no care: it closes the constant and opens it again.
void Statement::scan_for_cmnts(std::size_t from) {
  const auto slashes_open_comment = [this](std::size_t i) {
    return params.slash_cmnts[params.lan_no] && !string_char_ &&
           !stops_inside_format(between(0, i));
  };
  for (std::size_t i = from; i < text_.size(); ++i) {
    const char c = text_[i];
    if (!kMayDelimit(c)) continue;
    const char next = text_[i + 1];
    if (in_long_comment()) {
      if (c == '*' && next == '/') comments_.back().end = ++i + 1;
    } else if (c == kShortComment || (c == '/' && next == '/' && slashes_open_comment(i))) {
      return comments_.push_back({false, i, text_.size()});
    } else if (c == kLongComment) {
      comments_.push_back({true, i, kOpen});
    } else if (string_char_) {
      if (c == string_char_) string_char_ = '\0';
    } else if (c == '\'' || c == '"') {
      string_char_ = c;
    } else if (c == '/' && next == '*') {
      comments_.push_back({true, i++, kOpen});
    } else if (c == '!' && next == '!' && i > 0 && text_[i - 1] == ' ') {
      // A comment under any options. The blank tells it from the end of a Hollerith constant.
      text_.replace(i, 2, {kShortComment, ' '});
      return comments_.push_back({false, i, text_.size()});
    }
  }
}

// Comments of one kind with only blanks between them become one.
void Statement::merge_adjacent_comments() {
  std::size_t kept = 0;
  for (const Comment& comment : comments_) {
    Comment* last = kept > 0 ? &comments_[kept - 1] : nullptr;
    if (!last || last->is_long != comment.is_long ||
        !all_blank(between(last->end, comment.start))) {
      comments_[kept++] = comment;
      continue;
    }
    if (last->is_long) text_.replace(last->end - 2, 2, "  ");
    text_.replace(comment.start, opener_length(comment), opener_length(comment), ' ');
    last->end = comment.end;
  }
  comments_.resize(kept);
}

// A short comment would swallow whatever was joined after it, so it becomes a long one.
void Statement::close_inner_short_comments() {
  std::size_t added = 0;
  for (Comment& comment : comments_) {
    comment.start += added;
    if (comment.end == kOpen) return;
    comment.end += added;
    if (comment.is_long || all_blank(between(comment.end, text_.size()))) continue;

    std::string closed(between(comment.start, comment.end));
    if (opener_length(comment) == 2) closed[1] = ' ';
    closed[0] = kLongComment;
    close_as_long_comment(closed, 1);
    // The closer takes the place of two blanks of the gap.
    const std::size_t replaced = comment.end - comment.start + 2;
    text_.replace(comment.start, replaced, closed);
    added += closed.size() - replaced;
    comment = {true, comment.start, comment.start + closed.size()};
  }
}

void Statement::place_semicolon() {
  const std::size_t end = without_trailing_blanks(text_).size();
  if (comments_.empty() || (!in_long_comment() && end > comments_.back().end)) {
    text_[end] = ';';
    return;
  }
  const Comment& last = comments_.back();
  if (!all_blank(between(0, last.start)))
    end_statement_before_comment(text_, last.start, last.is_long ? kLongComment : kShortComment);
}

std::string_view Statement::finish() {
  add_waiting_comments();
  if (is_blank()) return {};
  text_.append(kRoomAtEnd, ' ');
  merge_adjacent_comments();
  close_inner_short_comments();
  place_semicolon();
  // A line that begins with "@/" is a command, not a statement.
  if (text_.starts_with('@')) std::replace(text_.begin(), text_.end(), ';', ' ');
  return text_;
}

// Joins `card` to the statement if it belongs there.
//
// A block of comments may be longer than the line buffer, and is then delivered in pieces. That
// ends the statement before it, which is right unless a continuation line follows the block.
bool join(Statement& statement, std::string& card, bool& comments_were_cut) {
  if (statement.in_long_comment()) {
    statement.add_line(card);
  } else if (is_comment_line(card)) {
    mark_comment_line(card);
    if (card.empty() || statement.is_blank()) return false;
    if (!statement.has_room_for(card)) {
      comments_were_cut = true;
      return false;
    }
    statement.add_comment_line(card);
  } else if (is_continuation(card)) {
    if (comments_were_cut) line_too_long();
    statement.add_continuation(card);
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool rd_Fortran(INPUT_PRMS& input) {
  static Statement statement;  // Kept for the sake of its storage.
  std::string& card = input.carried_line;
  input.continued = input.in_long_cmnt = false;

  const bool was_held = std::exchange(input.carried, false);
  if (!was_held && !read_card(input, card)) return false;
  if (is_comment_line(card)) {
    mark_comment_line(card);
  } else {
    input.comments_were_cut = false;
  }
  if (is_control_line(card) || (all_blank(card) && !was_held)) {
    if (begins_section(card)) {
      column_mode = false;
      std::ranges::replace(card, kTypedSemicolon, ';');  // What follows need not be Fortran.
    }
    // Verbatim text is code, and its line ends a statement as any other line of code does.
    if (card.starts_with("@=")) {
      card.resize(without_trailing_blanks(card).size());
      card += ';';
    }
    set_line(input, without_trailing_blanks(card));
    return true;
  }

  statement.start(card);
  while (read_card(input, card)) {
    if (!join(statement, card, input.comments_were_cut)) {
      input.carried = true;
      break;
    }
    ++input.line;
  }
  const bool unclosed = statement.in_long_comment();
  set_line(input, statement.finish());
  if (unclosed) err0_print(Origin::common, "Fortran comment didn't end; missing */?");
  return true;
}

}  // namespace mavo
