// What the writers of pass two know about the text written so far.
//
// Tokens carry no blanks, and the delimiters of strings and constants are tokens of their own, so
// how a token is written depends on those before it. This record is that memory. It stands below
// all the writers, which share it.

#pragma once

#include <cstdint>

#include "core/languages.hpp"

namespace mavo {

// The kind of the last item written, which decides whether a blank must precede a word.
enum class OutState : std::uint8_t {
  symbol,   // an operator or any other character
  word,     // an identifier or a constant
  joined,   // "@&": whatever comes next follows directly
  literal,  // a string or constant is open
};

struct OutputFlags {
  OutState out_state = OutState::symbol;
  bool in_string = false;
  bool in_constant = false;
  bool in_cdir = false;        // a compiler directive is open
  bool meta_mode = false;      // a meta-comment is open
  bool in_message = false;     // that meta-comment is the program's own, not the document's
  bool in_version = false;     // that message is the header of a file
  bool protect = false;        // an outer definition is being written: it must stay one line
  bool send_rp = false;        // a compound assignment owes its ')'
  bool mac_protected = false;  // macros are not expanded
  bool no_expand = false;      // ... but only until one identifier has been written
  char last_token = '\0';      // the last token written, if the next one might fuse with it

  bool in_literal() const { return in_string || in_constant; }
  bool in_code() const { return !in_literal() && !meta_mode; }
};

inline OutputFlags output;

// The source line of the last line mark written.
inline std::uint32_t nearest_line = 0;

// By language index: the number of the output line being written.
inline PerLanguage<unsigned> outp_line = {1, 1, 1, 1, 1, 1, 1, 1};

// What writing a token reports to its caller: the token's byte, or one of these.
namespace written {
constexpr char kNothing = 0x00;  // the program text has ended
constexpr char kMark = 0x81;     // a section mark, a line mark, or the end of a module
constexpr char kIdentifier = 0x82;
constexpr char kKeyword = 0x83;  // a keyword, and the whole construct that it begins
constexpr char kBlock = 0x84;    // a Ratfor '{', and its block up to the '}'
}  // namespace written

}  // namespace mavo
