// What the readers of pass one share: the form of their results, the state that carries over from
// one result to the next, and their ways with the current line.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/bytes.hpp"
#include "core/input/cursor.hpp"
#include "core/input/state.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/names.hpp"
#include "core/params.hpp"
#include "core/scoped.hpp"
#include "extractor/errors.hpp"
#include "extractor/scan/codes.hpp"

namespace mavo {

// How a string or constant was written, where that matters to the way it is stored.
enum class Form : std::uint8_t {
  as_written,
  quoted,    // A string between quotes.
  verbatim,  // A verbatim text, which may end in the middle of a word.
  comment,   // A string that is a kept comment.
  prefix,    // The L of L"x".
  hexadecimal,
  octal,
  binary,
};

// One result of the scanner.
struct Lexeme {
  char code = code::kIgnore;  // A one-byte token or a control code; kIgnore if nothing was found.

  // The spelling of an identifier, an ASCII constant or a file name; the tokens inside a string or
  // constant; the tokens of a line end or of kReadyTokens. Valid until the next result.
  std::string_view text = {};

  Form form = Form::as_written;
  bool spaced = false;           // White space or a comment was dropped before it.
  bool upper_case_code = false;  // "@O" rather than "@o".
  NAME_ENTRY* module = nullptr;  // Of a module name, unless its lookup failed.
};

inline constexpr Lexeme kNothing;

struct ScannerState {
  // What is being read.
  bool scanning_TeX = false;   // The TeX part of a section.
  bool scanning_defn = false;  // Anything but a code text.
  bool is_DUV_macro = false;   // The definition of an internal macro.
  bool scanning_meta = false;  // A meta-comment, or a code text in N mode.

  // Where in the line.
  bool at_line_start = false;    // Only white space and comments have come so far.
  bool preprocessing = false;    // In a C preprocessor line...
  bool in_cdir = false;          // ...or a compiler directive, which is read like one.
  bool after_include = false;    // A parenthesis would begin a string.
  bool after_ampersand = false;  // A free-form Fortran statement would go on in the next line.
  bool comment_continues = false;
  bool long_comment = false;      // That comment ends at "*/" only, not with a line.
  char* command_start = nullptr;  // The '@' of the last command.

  // What the next line end is to do.
  bool suppress_newline = false;
  bool eat_blank_lines = false;
  bool insrt_line = false;     // Add a line mark.
  bool lines_joined = false;   // A backslash has joined lines, so the next one needs a line mark.
  unsigned owed_newlines = 0;  // Line ends inside the comments of this preprocessor line.
};

inline ScannerState scanner;

// Whether blanks are results, not just separators.
inline bool keeps_blanks() { return params.N_mode || scanner.scanning_meta; }

inline bool in_fixed_form() { return !params.free_form[params.lan_no]; }

inline constexpr ByteClass is_identifier_character([](char c) {
  return is_alphanumeric(c) || c == '_' || c == '$';
});

// Steps over `text` if it comes next in the line.
inline bool accept(std::string_view text) {
  if (!rest_of_line().starts_with(text)) return false;
  loc += text.size();
  return true;
}

// Takes the character after an "@", all of its bytes: no command has a letter beyond ASCII.
inline std::string_view take_command_character() {
  char* const start = loc++;
  if (!is_ascii(*start)) take_while(continues_character);
  return {start, loc};
}

// Drops the rest of the line and has the following ones read by columns.
void begin_column_mode();

// The line mark of the current line, or of one `increment` lines on.
TokenBytes<8> line_mark(unsigned increment = 0);
// The name record of the file being read.
NameNumber current_file();

// "beginning in module 7", for messages.
std::string beginning_place();

// While this lives, the scanner reads `text`, as part of a definition, in place of the document.
class Diversion {
 public:
  explicit Diversion(std::string_view text);
  Diversion(const Diversion&) = delete;
  Diversion& operator=(const Diversion&) = delete;
  ~Diversion();

 private:
  std::string line_;
  Scoped<ScannerState> scanner_{scanner, {.scanning_defn = true}};
  Scoped<bool> in_format_{params.in_format};
  Scoped<bool> stop_{stop_the_scan};
};

}  // namespace mavo
