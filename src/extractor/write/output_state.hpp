// What the writers of pass two know about the text written so far.
//
// Tokens carry no blanks, and the delimiters of strings and constants are tokens of their own, so
// how a token is written depends on those before it. This record is that memory. It stands below
// all the writers, which share it.

#pragma once

#include <cstdint>

namespace mavo {

// The kind of the last item written, which decides whether a blank must precede a word.
enum class OutState : std::uint8_t {
  symbol,   // An operator or any other character.
  word,     // An identifier or a constant.
  joined,   // "@&": whatever comes next follows directly.
  literal,  // A string or constant is open.
};

struct OutputFlags {
  OutState out_state = OutState::symbol;
  bool in_string = false;
  bool in_constant = false;
  bool in_cdir = false;        // A compiler directive is open.
  bool meta_mode = false;      // A meta-comment is open.
  bool in_message = false;     // That meta-comment is the program's own, not the document's.
  bool in_version = false;     // That message is the header of a file.
  bool protect = false;        // An outer definition is being written: it must stay one line.
  bool send_rp = false;        // A compound assignment owes its ')'.
  bool mac_protected = false;  // Macros are not expanded...
  bool no_expand = false;      // ...but only until one identifier has been written.
  char last_token = '\0';      // The last token written, if the next one might fuse with it.

  bool in_literal() const { return in_string || in_constant; }
  bool in_code() const { return !in_literal() && !meta_mode; }
};

inline OutputFlags output;

// What writing a token came to.
enum class Written : std::uint8_t {
  token,      // Just that token, or the expansion of its macro.
  construct,  // The translator took over, and wrote all that the token began.
};

}  // namespace mavo
