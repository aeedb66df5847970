// The line writers of the languages that have no columns: C and C++, TeX and verbatim text, and
// Ratfor that is not translated. Each collects a line and writes it when it ends or grows too long.
//
// A line that is too long is broken where its language will not notice: C anywhere, behind a
// backslash; TeX at a blank, or before a control sequence with a '%' to hide the line end.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mavo {

// The unfinished line. One serves all these languages, since a line ends before the language
// changes.
struct TextLine {
  // In C, the lines before it that end in a backslash wait here too: nothing may come between them.
  std::string text;
  std::size_t start = 0;  // Of the last line in `text`.

  char last_char() const { return text.size() > start ? text.back() : '\n'; }
};

inline TextLine text_line;

// Takes the lengths of the lines from rows "cb" and "xb".
void ini_text_lines();

void C_out(char c);
void C_out(std::string_view text);
void C_out_run(std::string_view run);  // Without a newline.
void X_out(char c);
void RAT_out(char c);

}  // namespace mavo
