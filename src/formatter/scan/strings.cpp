#include "formatter/scan/strings.hpp"

#include <string>

#include "core/aux_file.hpp"
#include "core/colors.hpp"
#include "core/commands.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/program.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/numbers.hpp"
#include "formatter/scan/state.hpp"

namespace mavo {
namespace {

// A string may break at a comma, and otherwise after this many characters.
constexpr int kLongestRun = 25;

constexpr char closer_of(char opener) {
  switch (opener) {
    case '(': return ')';
    case '<': return '>';
    case '[': return ']';
    default: return opener;
  }
}

class StringReader {
 public:
  StringReader(char opener, std::string& text)
      : opener_(opener), closer_(closer_of(opener)), text_(text) {}

  // Appends the string to the text. Returns whether its closing delimiter was found.
  bool read() {
    store(opener_);
    while ((loc < limit() && !at_reader_comment()) || continue_on_next_line()) {
      const char c = *loc++;
      if (c == opener_ || c == closer_) {
        if (ends_at_delimiter(c)) return true;
      } else if (c != cont_char || loc < limit() || !drops_continuation_character()) {
        store_character(c);
      }
    }
    return false;
  }

 private:
  bool is_quoted() const { return opener_ == closer_; }

  static bool drops_continuation_character() {
    return is_c_like(params.language) ||
           (is_fortran(params.language) && params.free_form[params.lan_no]);
  }

  // Whether the continuation character forms a pair with the character after it. Fortran has no
  // escapes, so there a quote always counts.
  bool escapes(char next) const {
    if (is_ratfor(params.language)) return next == closer_ || next == cont_char;
    return drops_continuation_character() &&
           (is_c_like(params.language) || (next != closer_ && next != cont_char));
  }

  bool continue_on_next_line() const {
    if ((is_quoted() || params.paren_cont) &&
        (at_reader_comment() || !cur0_prms->text().ends_with(cont_char))) {
      if (!at_reader_comment()) loc = limit();
      err0_print(Origin::mavodoc, "String %s with '%s%c' didn't end",
                 mod_trans("beginning in module", module_count), opener_ == '\'' ? "\\" : "",
                 opener_);
      return false;
    }
    if (!next_line()) {
      err0_print(Origin::mavodoc, "Input ended in middle of string beginning with '\\%c'", opener_);
      return false;
    }
    if (!skip_leading_continuation())
      err0_print(Origin::mavodoc, "Inserted '\\%c' at beginning of continued string", cont_char);
    return true;
  }

  bool ends_at_delimiter(char c) {
    store(c);
    if (!is_quoted()) {
      depth_ += c == opener_ ? 1 : -1;
      return depth_ == 0;
    }
    if (!in_fortran_like() || !take_one_of({&c, 1})) return true;
    store(c);
    return false;
  }

  void store_character(char c) {
    if (c == cont_char && loc < limit() && escapes(*loc)) {
      store(c);
      c = *loc++;
    }
    store(c);
    // A character of several bytes counts at its last. No mark may part "@@" either.
    if (!insert_breaks || continues_character(*loc)) return;
    run_ = c == ',' ? 0 : run_ + 1;
    if (run_ >= kLongestRun && c != '@') {
      store(kBreakMark);
      run_ = 0;
    }
  }

  void store(char c) {
    if (text_.size() < room_) text_.push_back(c);
  }

  const char opener_;
  const char closer_;
  const std::size_t room_ = longest_name();
  std::string& text_;
  int depth_ = 1;
  int run_ = 0;
};

// The mark for a radix that stood before a Fortran string or now follows it; 0 if there is none.
char take_radix_mark(char radix) {
  if (radix == 'B') return kBinaryMark;
  if (radix == 'O' || (radix == 0 && take_one_of("Oo"))) return kOctalMark;
  if (radix == 'Z' || take_one_of("Xx")) return kHexMark;
  return 0;
}

// The string last read, which `id_text` shows.
std::string last_string;

}  // namespace

Code get_string(char opener, char radix) {
  const bool is_ascii_constant = opener == '\'' && loc[-2] == '@' && loc[-3] != '@';
  last_string = is_ascii_constant ? "@@" : "";
  if (opener == '(') parse_params.after_include = false;

  const bool closed = StringReader(opener, last_string).read();
  if (last_string.size() >= longest_name()) {
    print_in(wt_style.color_error, "\n! String too long: %s...", last_string.substr(0, kExcerpt));
    raise_history(Severity::error);
  }

  const bool may_have_radix = closed && in_fortran_like() && is_one_of(last_string.front(), "'\"");
  const char mark = may_have_radix ? take_radix_mark(radix) : 0;
  if (mark != 0) {
    last_string.front() = mark;
    last_string.pop_back();
  }
  id_text = last_string;
  return mark != 0 ? code::constant : code::string;
}

}  // namespace mavo
