// Every statement of Fortran and of translated Ratfor stands, for the compiler, at the document
// line of its first token.
//
// The compiler counts on from the last line mark, one for each line of the file. Fixed form joins a
// statement's lines and drops its comment lines, the writer breaks long statements anew in either
// form, and the translator writes one construct as several statements: so the count drifts from
// the document's lines. Before the writer begins a statement, it compares the two. A few lines
// behind, blank lines make up the difference; further behind, or ahead, a fresh mark names the
// line, as the C preprocessor does. The line of a token is what the output stack knows of where it
// was read.

#pragma once

#include "extractor/source_lines.hpp"

namespace mavo {

// The writer is about to begin a statement with the token that was taken last.
void align_statement();

// While this is known, the statements begun stand at this line, not at that of their first token.
// A construct of Ratfor reads its whole head, such as the condition of an "if", before it writes
// the statement that begins with it: that statement stands where the construct's keyword does.
inline SourceLine head_line{};

// While this is set, the statements begun are the translator's own (a CONTINUE, a GOTO, an ENDIF):
// they hold none of the document's code, and stand wherever they fall.
inline bool writing_own_statements = false;

}  // namespace mavo
