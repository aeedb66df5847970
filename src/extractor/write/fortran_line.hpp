// Laying out Fortran statements by columns: the label, the indented code, continuation lines.
//
// Free form gets the same layout as fixed form, with an '&' at the end of each broken line as well
// as in column 6 of the next. Digits that begin a statement are its label, and move to column 1.

#pragma once

#include <cstdint>
#include <string_view>

namespace mavo {

// What protects a character from being taken for a label, a brace or the end of the statement.
enum class Quoting : std::uint8_t {
  none,
  constant,  // Its digits may still be a label.
  string,
  as_typed,  // N mode, where the author lays out the lines.
};

// Allocates the last-expression buffer from row "lx", and begins the first line.
void ini_fortran_line();

// Adds a character to the statement. The output file must be open.
void buffer_out(char c, Quoting quoting);

// Drops the current line and begins a new one.
void rst_out(bool continued);

// Lets the current line, which must be empty, begin in column 1.
void drop_margin();

// One level deeper or shallower, from the next statement on.
void indent();
void outdent();

bool line_holds_code();   // A statement has been begun, beyond its label.
bool label_is_pending();  // Only a label has been placed.
inline bool line_is_empty() { return !line_holds_code() && !label_is_pending(); }

// Writes a comment line at this point, in such a way that a begun statement can go on after it.
void interrupt_statement(std::string_view comment_line);

// The statement so far, which a compound assignment needs to write again. Ends the run if it did
// not fit its buffer.
std::string_view last_expression();

}  // namespace mavo
