/*
 * Reads TeX code for both passes into one buffer, `text`, which `id_text` then shows until the
 * next token overwrites it. The first pass gets a control sequence at a time and passes over
 * ordinary characters; the second gets runs that stop before a comment, a closing bar or a lone
 * "@". Separate functions read a character in TeX's notation and work out its value.
 */
#include "formatter/scan/tex_code.hpp"

#include "core/messages.hpp"
#include "core/program.hpp"
#include "core/tex_categories.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/state.hpp"

namespace mavo {
namespace {

// The control sequence or the run of text just read.
std::string text;

bool is_TeX_letter(char c) { return TeX[c] == TexCategory::letter; }

bool closes_inner_code(char c) { return c == '|' && parsing_mode == ParsingMode::inner; }

// Takes the second "@" of a pair, or complains that there is none.
bool take_second_at(Format complaint) {
  if (take_one_of("@")) return true;
  err0_print(Origin::mavodoc, complaint);
  return false;
}

// The character after an escape, which is all of a control symbol's name.
void take_symbol() {
  // A character of several bytes is taken whole.
  text += *loc++;
  if (!is_ascii(text.back())) text += take_while(continues_character);
}

void take_control_sequence(char escape) {
  text = escape;
  if (!is_TeX_letter(*loc)) {
    take_symbol();
    if (text.back() == '@') take_second_at("You should say `\\@@'");
    return;
  }
  while (loc < limit() && is_TeX_letter(*loc)) {
    text += *loc++;
    if (text.back() == '@') take_second_at("You should say `@@'");
  }
}

void take_escaped_text() {
  if (!is_TeX_letter(*loc)) {
    take_symbol();
    if (text.back() == '@' && take_second_at("You should say \\@@")) text += '@';
    return;
  }
  text += take_while(is_TeX_letter);
  // Each space after a control word becomes one `kTeXSpace`, so two stay two.
  text.append(take_while([](char c) { return TeX[c] == TexCategory::space; }).size(), kTeXSpace);
}

void take_run() {
  text.clear();
  while (loc < limit() && TeX[*loc] != TexCategory::comment && !closes_inner_code(*loc)) {
    if (*loc == '@') {
      // A lone "@" is left unread, for the scanner to take as a command.
      if (loc[1] != '@') return;
      text += *loc++;
    }
    text += *loc++;
    // The character after an escape is taken here, before the loop can test it, so the '%' in "\%"
    // does not end the run.
    if (TeX[text.back()] == TexCategory::escape && loc < limit()) take_escaped_text();
  }
}

}  // namespace

std::optional<Code> prs_TeX_code(char c) {
  // `c` came from beyond the text, so the end of the line reads as a ';'.
  if (loc > limit()) return ';';
  if (TeX[c] == TexCategory::comment) {
    long_comment = true;
    return code::begin_comment;
  }
  if (closes_inner_code(c)) return '|';

  if (phase == 1) {
    if (TeX[c] != TexCategory::escape) return std::nullopt;
    take_control_sequence(c);
  } else {
    // `take_run` starts with `c` itself. Comments and closing bars were dealt with above, so it
    // moves forward.
    --loc;
    take_run();
  }
  id_text = text;
  return phase == 1 ? code::identifier : code::string;
}

std::optional<std::string> get_TeX() {
  const std::string_view rest = rest_of_line();
  if (rest.empty()) {
    err0_print(Origin::mavodoc, "@f line ends prematurely");
    return std::nullopt;
  }
  const std::size_t length = rest.starts_with("^^") ? 3 : rest.starts_with('\\') ? 2 : 1;
  std::string spelling(loc, length);
  loc += length;
  if (!is_ascii(spelling.back())) spelling += take_while(continues_character);
  if (spelling.back() == '@') take_second_at("You should say `@@");
  return spelling;
}

char TeX_char(std::string_view spelling) {
  constexpr int kCaretShift = 64;
  const char c = spelling.back();
  if (!spelling.starts_with("^^")) return c;
  // "^^A" gives 65 - 64 = 1, and "^^?" gives 63 + 64 = 127.
  return static_cast<char>(c < kCaretShift ? c + kCaretShift : c - kCaretShift);
}

}  // namespace mavo
