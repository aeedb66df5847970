#include "core/style/style.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "core/allocator.hpp"
#include "core/bytes.hpp"
#include "core/colors.hpp"
#include "core/escapes.hpp"
#include "core/messages.hpp"
#include "core/options/requests.hpp"
#include "core/params.hpp"
#include "core/style/keywords.hpp"
#include "core/style/lines.hpp"
#include "core/style/listing.hpp"
#include "core/style/position.hpp"

namespace mavo {
namespace {

// Walking along the current line.

std::string_view unread() {
  return std::string_view(style_position.sbuf).substr(style_position.sloc);
}

bool at_line_end() { return unread().empty(); }
void skip_line() { style_position.sloc = style_position.sbuf.size(); }

// '\0' at the end of the line.
char peek() { return at_line_end() ? '\0' : unread().front(); }

char take() {
  const char c = peek();
  if (!at_line_end()) ++style_position.sloc;
  return c;
}

// The same for a character that may be written as an escape.
char take_quoted() {
  const char c = take();
  if (c != '\\') return c;
  std::string_view rest = unread();
  const char meaning = esc_char(rest);
  style_position.sloc = style_position.sbuf.size() - rest.size();
  return meaning;
}

class StyleLexer {
 public:
  // Reads a token, and returns its kind; nothing when what follows is no token.
  std::optional<STY_TYPE> next_sty();
  // The token's text, which ends early if an escape has put a null character into it.
  std::string_view text() const { return stemp_.c_str(); }

 private:
  bool find_token();
  bool append(char c);
  STY_TYPE read_keyword();
  STY_TYPE read_number();
  STY_TYPE read_string();
  STY_TYPE read_character();

  StyleLines lines_;
  std::string stemp_;
  std::size_t longest_ = row_count("sb") - 1;
};

std::optional<STY_TYPE> StyleLexer::next_sty() {
  stemp_.clear();
  if (!find_token()) return STY_TYPE::done;

  const char c = peek();
  if (is_letter(c) || c == '_') return read_keyword();
  if (is_digit(c) || is_one_of(c, "+-")) return read_number();
  if (c == '"') return read_string();
  if (c == '\'') return read_character();
  err0_print(Origin::style, "Invalid style-file field; skipping remainder of file");
  return std::nullopt;
}

bool StyleLexer::find_token() {
  while (true) {
    while (is_one_of(peek(), " \t=")) take();
    if (peek() == '%') skip_line();
    if (!at_line_end()) return true;
    if (!lines_.sty_line()) return false;
  }
}

// False when the token is too long, and must end here.
bool StyleLexer::append(char c) {
  if (stemp_.size() == longest_) {
    err0_print(Origin::style, "Buffer overflow");
    return false;
  }
  stemp_ += c;
  return true;
}

STY_TYPE StyleLexer::read_keyword() {
  while (is_alphanumeric(peek()) || is_one_of(peek(), "_.")) {
    if (!append(take())) break;
  }
  std::ranges::replace(stemp_, '.', '_');
  return STY_TYPE::keyword;
}

STY_TYPE StyleLexer::read_number() {
  append(take());
  while (is_digit(peek())) {
    if (!append(take())) break;
  }
  if (to_lower(peek()) != 'l') return STY_TYPE::integer;
  take();
  return STY_TYPE::long_integer;
}

STY_TYPE StyleLexer::read_string() {
  take();
  while (peek() != '"') {
    if (unread() == "\\") {
      skip_line();
      if (lines_.sty_line()) continue;
    }
    if (at_line_end()) {
      err0_print(Origin::style, "Missing '\"' inserted at end of line");
      return STY_TYPE::string;
    }
    if (!append(take_quoted())) return STY_TYPE::string;
  }
  take();
  return STY_TYPE::string;
}

STY_TYPE StyleLexer::read_character() {
  take();
  append(take_quoted());
  take();
  return STY_TYPE::character;
}

// Reads the value of a keyword. False when the reading cannot go on.
bool read_value(StyleLexer& lexer, S_MAP& row) {
  const std::optional<STY_TYPE> type = lexer.next_sty();
  if (!type) return false;
  if (type != row.type()) {
    err0_print(Origin::style, "Argument of keyword \"%s\" has wrong type; conversion attempted",
               row.keyword);
  }
  if (type == STY_TYPE::done) return false;
  row.set(lexer.text());
  return true;
}

// Reads a keyword and its value. False when the input has ended, or cannot be trusted any more.
bool read_setting(StyleLexer& lexer) {
  const std::optional<STY_TYPE> type = lexer.next_sty();
  if (!type || type == STY_TYPE::done) return false;
  if (type != STY_TYPE::keyword) {
    err0_print(Origin::style, "Was expecting keyword or comment here; skipping remainder of file");
    return false;
  }
  if (S_MAP* row = find_sty(lexer.text())) return read_value(lexer, *row);

  err0_print(Origin::style, "Invalid style-file keyword; skipping remainder of line");
  skip_line();
  return true;
}

// LaTeX has its own uses for several of the names that serve in plain TeX.
void use_latex_defaults() {
  FORMAT& format = w_style.misc.format;
  format.RESERVED = "\\QRS";
  format.id = format.outer_macro = format.DUV_macro = "\\>";
  format.ID = format.OUTER_MACRO = format.DUV_MACRO = "\\QUC";

  w_style.misc.meta.TeX = {"\\begin{verbatim}", "\\end{verbatim}"};
  w_style.misc.meta.code = {"\\QBM ", "\\QEM "};

  w_style.index.encap_prefix = "\\M";
  w_style.index.encap_infix = "{";
  w_style.index.encap_suffix = "}";
}

}  // namespace

void ini_style() { ini_colors(0); }

void read_sty() {
  if (params.latex_mode) use_latex_defaults();
  if (listings.prn_style_defaults) see_style(*listings.style_args, StyleListing::defaults);

  StyleLexer lexer;
  while (read_setting(lexer)) continue;
}

bool style_was_set(std::string_view keyword) {
  const S_MAP* row = find_sty(keyword);
  return row != nullptr && row->modified;
}

}  // namespace mavo
