/*
 * Turns one delimited string in the input into a single token, working on the shared cursor `loc`.
 * Runs of plain characters are copied in bulk; a character that may matter is then handled alone,
 * and at a line's end or a reader comment the string must be continued or given up. Reading stops
 * when `depth_` falls to zero or a step returns false, and then the token holds what was collected
 * so far, without a closing delimiter.
 */
#include "extractor/scan/strings.hpp"

#include "core/console.hpp"
#include "extractor/scan/collector.hpp"

namespace mavo {
namespace {

class StringReader {
 public:
  Lexeme read() {
    text_.add(*loc++);
    do {
      read_plain_run();
    } while ((loc < limit() && !at_reader_comment() ? read_character() : continue_on_next_line()) &&
             depth_ > 0);
    // The string has been read on regardless, so the scan resumes behind it.
    if (text_.overflowed()) {
      print("\n! String too long: %s...", text_.beginning());
      raise_history(Severity::error);
    }
    return text_.finish(tok::kString, parenthesised() ? Form::as_written : Form::quoted);
  }

 private:
  bool parenthesised() const { return opener_ == '('; }

  // Most of a string is characters that stand for themselves in every language.
  void read_plain_run() {
    // `cont_char` is tested apart from this table, which is fixed at compile time.
    static constexpr ByteClass kPlain(
        [](char c) { return !is_one_of(c, "\"'()/;") && c != kShortComment && c != kLongComment; });
    text_.add(take_while([](char c) { return kPlain(c) && c != cont_char; }));
  }

  // These return false when the string cannot go on.
  bool read_character() {
    if (parenthesised() && accept("/*")) return skip_embedded_comment();

    const char c = *loc++;
    if (c == cont_char) {
      read_escape();
    } else if (parenthesised() && (c == '(' || c == ')')) {
      text_.add(c);
      // With (a(b)c) the depth goes 1, 2, 1, 0, so only the last parenthesis ends it.
      depth_ += c == '(' ? 1 : -1;
    } else if (c == opener_) {
      text_.add(c);
      // In 'it''s' the second quote finds a third behind it; both are stored and the string goes
      // on.
      if (doubles_quotes_ && accept({&c, 1})) {
        text_.add(c);
      } else {
        depth_ = 0;
      }
    } else {
      add_ordinary(c);
    }
    return true;
  }

  bool continue_on_next_line() {
    const bool needs_continuation = !parenthesised() || params.paren_cont;
    const std::string_view escape = opener_ == '\'' ? "\\" : "";
    if (needs_continuation && (at_reader_comment() || !cur0_prms->text().ends_with(cont_char))) {
      scan_error("String %s with '%s%c' didn't end", beginning_place(), escape, opener_);
      return false;
    }
    if (!next_line()) {
      scan_error("Input ended in middle of string %s with '%s%c'", beginning_place(), escape,
                 opener_);
      return false;
    }
    if (is_c_like(params.language)) text_.add('\n');
    if (!skip_leading_continuation())
      scan_error("Inserted '%c' at beginning of continued string", cont_char);
    return true;
  }

  bool skip_embedded_comment() {
    while (!accept("*/")) {
      // A comment may cross lines without a continuation character, and none of it is stored.
      if (++loc > limit() && !next_line()) {
        scan_error("Input ended in middle of embedded comment %s", beginning_place());
        return false;
      }
    }
    return true;
  }

  // After the continuation character, which is also the escape character outside Fortran.
  void read_escape() {
    const bool fortran = is_fortran(params.language);
    // At a line's end the character only continues the string, so it is dropped except in
    // fixed-form Fortran.
    if (loc == limit()) {
      if (fortran && in_fixed_form()) text_.add(cont_char);
    } else if (fortran) {
      text_.add(cont_char);
    } else {
      if (!becomes_fortran_) text_.add(cont_char);
      // Taking the escaped character here keeps an escaped quote from closing the string.
      add_ordinary(*loc++);
    }
  }

  void add_ordinary(char c) {
    if (c == '\'' && becomes_fortran_) text_.add(c);
    text_.add(c);
  }

  // Must be initialised before `read()` moves `loc`, and before `becomes_fortran_`, which uses it.
  const char opener_ = *loc;
  const bool doubles_quotes_ = !is_c_like(params.language) && !translating_ratfor();
  // A Ratfor string is rewritten for Fortran's quotes; a character constant keeps its escape,
  // from which its code is found.
  const bool becomes_fortran_ = translating_ratfor() && (opener_ != '\'' || params.in_format);
  int depth_ = 1;
  Collector text_;
};

}  // namespace

Lexeme read_string() { return StringReader().read(); }

}  // namespace mavo
