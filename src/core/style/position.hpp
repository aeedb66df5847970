// Where the style reader stands, for the messages about style input.

#pragma once

#include <cstddef>
#include <string>

namespace mavo {

struct StylePosition {
  std::string file_name;   // As the user knows it.
  bool from_sprm = false;  // The line came from option "-p" instead.
  unsigned s_line = 0;     // The line's number...
  std::string sbuf;        // ...its text...
  std::size_t sloc = 0;    // ...and how much of that has been read.
};

inline StylePosition style_position;

}  // namespace mavo
