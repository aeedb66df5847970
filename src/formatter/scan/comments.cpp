#include "formatter/scan/comments.hpp"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/bytes.hpp"
#include "core/input/state.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/tex_categories.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/scan/tex_escapes.hpp"
#include "formatter/texts.hpp"

namespace mavo {
namespace {

bool ends_with(std::span<const Token> tokens, std::string_view bytes) {
  return tokens.size() >= bytes.size() && std::equal(bytes.rbegin(), bytes.rend(), tokens.rbegin());
}

// One stretch of a comment: from its start or a closing bar, to its end or an opening bar.
class CommentText {
 public:
  explicit CommentText(int bal) : bal_(bal) {
    append(tok::copy_mode);
    start_ = tok_mem.open_text().size();
  }

  int copy() {
    Outcome outcome = Outcome::goes_on;
    while (outcome == Outcome::goes_on) {
      take_plain_run();
      outcome = loc > limit() ? pass_line_end() : take_character();
    }

    if (outcome == Outcome::at_bar) {
      if (bal_ < 1) reopen();
    } else if (outcome == Outcome::ended && bal_ == 1) {
      close();
    } else {
      if (outcome == Outcome::ended) report_braces();
      force_close();
    }
    append(tok::copy_mode);
    return bal_;
  }

 private:
  enum class Outcome { goes_on, at_bar, ended, broken_off };

  // The first pass only needs to get past the comment.
  void append(Token token) const {
    if (typesetting_) app(token);
  }

  std::span<const Token> text() const { return tok_mem.open_text().subspan(start_); }

  bool drop_ending(std::string_view ending) const {
    if (!ends_with(text(), ending)) return false;
    tok_mem.drop_tokens(ending.size());
    return true;
  }

  // Takes off what the line readers have added, and what was meant for the compiler.
  void trim_short_comment() const {
    if (params.auto_semi[params.lan_no]) drop_ending("; ");
    while (drop_ending(" ")) {
    }
    if (!ends_with(text(), "\\\\")) drop_ending("\\");
    drop_ending("*/");
  }

  Outcome pass_line_end() {
    if (!long_comment && !in_tex_) {
      trim_short_comment();
      return Outcome::ended;
    }
    do {
      if (!next_line()) {
        if (!in_tex_) err0_print(Origin::mavodoc, "Input ended in mid-comment");
        return Outcome::broken_off;
      }
      if (!in_tex_) return Outcome::goes_on;
      if (loc == limit()) return Outcome::ended;
      loc = std::find_if_not(loc, limit(), is_blank);
    } while (loc == limit());

    // In TeX a comment goes on for as long as the lines begin with the comment character.
    if (TeX[*loc++] == TexCategory::comment) return Outcome::goes_on;
    loc = cur0_prms->buffer;
    return Outcome::ended;
  }

  static bool at_long_comment_end() { return long_comment && loc[0] == '*' && loc[1] == '/'; }

  // Most of a comment is characters that stand for themselves.
  void take_plain_run() const {
    static constexpr ByteClass kPlain(
        [](char c) { return !is_one_of(c, "*|@\\{}%\t") && c != kTypedSemicolon; });
    if (doing_cdir) return;
    const std::string_view run = take_while(kPlain);
    if (typesetting_) app_str(run);
  }

  Outcome take_character() {
    if (at_long_comment_end()) {
      loc += 2;
      return Outcome::ended;
    }
    switch (const char c = *loc++) {
      case '|': return Outcome::at_bar;
      case '@': return take_at_sign();
      case '\\': take_escape(); break;
      // A brace that would close more than the comment has opened is counted, but left out.
      case '{':
        if (++bal_ > 0) append_character(c);
        break;
      case '}':
        if (bal_-- > 0) append_character(c);
        break;
      default: append_character(c);
    }
    return Outcome::goes_on;
  }

  Outcome take_at_sign() const {
    if (*loc == '@') {
      append(*loc++);
      return Outcome::goes_on;
    }
    err0_print(Origin::mavodoc, "Illegal use of @ in comment");
    --loc;
    return Outcome::broken_off;
  }

  // The character after a backslash is no brace and no bar; but the compiler knows nothing of TeX,
  // and ends the comment at its "*/" all the same.
  void take_escape() const {
    append_character('\\');
    if (*loc == '@' || loc > limit()) return;
    const char next = at_long_comment_end() ? ' ' : *loc++;
    if (doing_cdir) return append_character(next);
    append(next);
  }

  void append_character(char c) const {
    if (!typesetting_) return;
    if (c == '\t') {
      if (in_tex_) app_str(is_letter(*loc) ? "\\quad " : "\\quad");
      return;
    }
    if ((c == '%' && in_tex_) || (doing_cdir && is_tex_special(c))) app('\\');
    app(c == kTypedSemicolon ? ';' : c);
  }

  void close() {
    if (typesetting_ && in_tex_) mark_if_empty();
    append('}');
    bal_ = 0;
  }

  // A bare '%' only joins two lines of TeX, and has a macro of its own.
  void mark_if_empty() const {
    const std::span<Token> opener = tok_mem.open_text().first(start_ - 1);
    const std::span<const Token> tokens = text();
    const auto is_blank_token = [](Token token) { return token == ' '; };
    if (ends_with(opener, "\\QC{") && std::all_of(tokens.begin(), tokens.end(), is_blank_token)) {
      opener[opener.size() - 2] = 'x';
    }
  }

  void force_close() {
    append(' ');
    for (; bal_ > 0; --bal_) append('}');
    bal_ = 0;
  }

  // The comment is not over, though its own brace has been closed.
  void reopen() {
    report_braces();
    append('{');
    bal_ = 1;
  }

  static void report_braces() { err0_print(Origin::mavodoc, "Braces don't balance in comment"); }

  const bool typesetting_ = phase > 1;
  const bool in_tex_ = params.language == Language::tex;
  int bal_;
  std::size_t start_ = 0;  // Of this stretch, in the open text.
};

}  // namespace

int copy_comment(int bal) { return CommentText(bal).copy(); }

}  // namespace mavo
