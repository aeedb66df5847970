#include "extractor/scan/comments.hpp"

#include "core/control_codes.hpp"
#include "extractor/scan/collector.hpp"

namespace mavo {
namespace {

// C and C++ join a line that ends in a backslash to the next before they look for comments, so a
// short comment goes on there.
bool line_is_spliced() { return is_c_like(params.language) && cur0_prms->text().ends_with('\\'); }

// Passes over a comment up to its end or that of the line. True when it goes on in the next line,
// which has then been read. A short comment ends with its line, as the compilers read it, whatever
// it holds: a "*/" there ends nothing.
bool skip_comment(bool is_long) {
  while (true) {
    take_while([](char c) { return c != '*' && c != '@'; });
    if (loc >= limit()) break;
    const char c = *loc++;
    if (c == '*' && is_long && accept("/")) return false;
    if (c != '@') continue;
    if (ccode[*loc] == code::kNewModule) {
      scan_error("Section name ended in middle of comment %s", beginning_place());
      --loc;
      return false;
    }
    ++loc;
  }
  if (!is_long && !line_is_spliced()) return false;

  const Scoped mode(parsing_mode, ParsingMode::outer);
  if (next_line()) return true;
  scan_error("Input ended in middle of comment %s", beginning_place());
  return false;
}

// Each line end inside a comment reaches the output, so that the lines keep their numbers; but in
// a preprocessor line it has to wait until that line is over.
Lexeme drop_comment(bool is_long) {
  scanner.comment_continues = skip_comment(is_long);
  if (!scanner.comment_continues || scanner.is_DUV_macro) return kNothing;
  if (!scanner.preprocessing) return {.code = tok::kNewline, .text = "\n"};
  ++scanner.owed_newlines;
  return kNothing;
}

// Collects the inside of a long comment, and steps over its "*/".
void collect_long_comment(Collector& text, std::string_view line_break) {
  while (!accept("*/")) {
    if (text.overflowed()) {
      scanner.comment_continues = true;
      return;
    }
    if (loc < limit()) {
      text.add(*loc++);
    } else if (next_line()) {
      text.add(line_break);
    } else {
      return scan_error("Input ended in verbatim comment %s", beginning_place());
    }
  }
}

// The backslash that joins a line to the next stays out of the text: the line writer puts one
// before every line end inside a comment. Written as a long comment, as C needs, the text must not
// hold the "*/" that would end it early.
void collect_short_comment(Collector& text, bool opens_long_one = false) {
  while (true) {
    const bool spliced = line_is_spliced();
    const char* const end = limit() - (spliced ? 1 : 0);
    while (loc < end) {
      if (opens_long_one && accept("*/")) {
        text.add("* /");
      } else {
        text.add(*loc++);
      }
    }
    loc = limit();
    if (!spliced || !next_line()) return;
    text.add('\n');
  }
}

void warn_if_too_long(const Collector& text) {
  if (text.overflowed()) warn("\n! Verbatim comment too long: %s...", text.beginning());
}

void add_closer(Collector& text) {
  text.add_token('*');
  text.add_token('/');
}

// C and C++ get the comment as it was written, but C gets no "//".
Lexeme keep_c_comment(CommentOpener opener) {
  Collector text;
  loc += opener.length;
  const bool stays_short = !opener.is_long && params.language == Language::cpp;
  text.add(stays_short ? "//" : "/*");
  if (opener.is_long) {
    collect_long_comment(text, "\n");
  } else {
    collect_short_comment(text, !stays_short);
  }
  warn_if_too_long(text);
  if (!stays_short) add_closer(text);
  return text.finish(tok::kString, Form::comment);
}

// For the other languages the line writer supplies the comment character; a newline calls for it.
Lexeme keep_other_comment(CommentOpener opener) {
  const bool plain_ratfor = is_ratfor(params.language) && !params.translate_Rat;
  Collector text;
  text.add(plain_ratfor ? '#' : '\n');
  text.add({loc + 1, opener.length - 1});
  loc += opener.length;
  if (opener.is_long) {
    collect_long_comment(text, plain_ratfor ? "\n# " : "\n");
  } else {
    collect_short_comment(text);
  }
  warn_if_too_long(text);
  if (text.overflowed()) add_closer(text);
  text.add_token(tok::kErased);
  return text.finish(tok::kString, Form::comment);
}

}  // namespace

std::optional<CommentOpener> forced_comment_at_loc() {
  if (loc[0] == '/' && is_one_of(loc[1], "*/")) return CommentOpener{2, loc[1] == '*'};
  if (is_fortran_like(params.language) && (*loc == kShortComment || *loc == kLongComment))
    return CommentOpener{1, *loc == kLongComment};
  return std::nullopt;
}

std::optional<CommentOpener> comment_at_loc() {
  const Language language = params.language;
  if (language == Language::verbatim) return std::nullopt;

  const bool fortran_like = is_fortran_like(language);
  if (loc[0] == '!' && fortran_like && (loc[1] == '!' || params.bang_cmnts[params.lan_no]))
    return CommentOpener{1, false};
  if (loc[0] == '/' && loc[1] == '/' && !is_c_like(language) &&
      !(fortran_like && params.slash_cmnts[params.lan_no] && !params.in_format))
    return std::nullopt;
  return forced_comment_at_loc();
}

Lexeme read_comment(CommentOpener opener, bool keep) {
  scanner.long_comment = opener.is_long;
  if (keep && !scanner.is_DUV_macro)
    return is_c_like(params.language) ? keep_c_comment(opener) : keep_other_comment(opener);
  loc += opener.length;
  return drop_comment(opener.is_long);
}

Lexeme skip_continued_comment() { return drop_comment(scanner.long_comment); }

}  // namespace mavo
