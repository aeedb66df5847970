// The marks that lead from the output back to the document. All are left out while
// `params.line_info` is off.

#pragma once

#include "core/language_switch.hpp"
#include "core/scoped.hpp"
#include "extractor/tokens.hpp"

namespace mavo {

// The comments around a section's code.
void out_section_start(unsigned section);
void out_section_end(unsigned section);

// The line that tells the compiler where the next one came from.
void out_line_mark(Token mark);

// A Ratfor construct looks beyond its end for a word that would continue it, such as "else", and
// passes the marks of what follows. If there is none, they belong after the construct's last lines.
// While one of these lasts, the marks for the file being written wait, until `write_held_marks`;
// any other mark for that file comes after them.
class [[nodiscard]] MarksHeldBack {
 public:
  MarksHeldBack();

 private:
  Scoped<OutputFile*> file_;
};

void write_held_marks();

}  // namespace mavo
