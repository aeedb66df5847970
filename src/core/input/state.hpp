// Where the reading stands: the open files, the current line and the position in it.
//
// This is a plain record. Messages show it, the readers fill it, and the scanners walk `loc` along
// the line until it passes `limit()`, where a blank always stands.

#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/input/marks.hpp"
#include "core/languages.hpp"
#include "platform/files.hpp"

namespace mavo {

// A scanner may look this many bytes before the start of a line and beyond its limit.
inline constexpr std::size_t kLineMargin = 16;

// One open file and its current line.
struct INPUT_PRMS {
  std::string name;
  std::unique_ptr<platform::FileReader> fp;
  unsigned line = 0;        // The number of the last line read.
  unsigned first_line = 0;  // Where the current line began: fixed form joins several into one.

  char* buffer = nullptr;  // The line's first byte...
  char* limit = nullptr;   // ...and its end.

  // The fixed-form reader learns that a statement has ended by reading the line after it.
  bool carried = false;
  std::string carried_line;
  bool comments_were_cut = false;  // The comment lines being read did not fit their statement.

  bool in_long_cmnt = false;  // A "/*" comment is open at the end of the line.
  bool continues = false;     // Ratfor: this line goes on in the next.
  bool continued = false;     // Ratfor: the line before went on in this one.
  int open_parentheses = 0;   // Ratfor: how many the lines that go on have left open.

  std::string_view text() const { return {buffer, limit}; }
};

// Code between bars in TeX text is `inner`, and never read by columns.
enum class ParsingMode { outer, inner };

// How the lines between the changes of a change file are read.
struct CHANGE_PARAMS {
  Language language = Language::fortran;
  ParsingMode parsing_mode = ParsingMode::outer;
  bool column_mode = false;
};

struct ChangeFile {
  INPUT_PRMS input;
  CHANGE_PARAMS change_prms;
  bool pending = false;  // `input` holds the first line of the next change.
};

// One level of inclusion; level 0 is the document.
struct PRMS {
  INPUT_PRMS source;
  ChangeFile own_change;
  ChangeFile* change = nullptr;  // Its own, or that of the level that includes it.
};

inline std::vector<PRMS> prms;
inline std::size_t incl_depth = 0;
inline PRMS& cur_prms() { return prms[incl_depth]; }

// The file that the current line came from (null before the document is open), and the position.
inline INPUT_PRMS* cur0_prms = nullptr;
inline char* loc = nullptr;
inline char* limit() { return cur0_prms->limit; }

inline bool changing = false;         // The current line comes from a change file.
inline bool input_has_ended = false;  // The document has no more lines.
inline bool prn_where = false;        // The input has switched files; for the programs to clear.

// The name of the include file being read; empty in the document itself.
inline std::string_view this_include_file() {
  return incl_depth == 0 ? std::string_view() : cur_prms().source.name;
}

// Whether a change file has touched each section.
inline std::vector<bool> chngd_module;

// The scanners turn `column_mode` on in Fortran-like code, and a new section turns it off.
inline bool column_mode = false;
inline ParsingMode parsing_mode = ParsingMode::outer;

// The input is diverted to memory (see `divert`), and the scan stops when that text ends.
inline bool from_buffer = false;
inline bool stop_the_scan = true;

// Option "-l" echoes the lines from `start_line` up to but not including `end_line`.
inline std::int32_t start_line = 1;
inline std::int32_t end_line = std::numeric_limits<std::int32_t>::max();

}  // namespace mavo
