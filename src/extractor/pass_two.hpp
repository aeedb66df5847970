// Where pass two stands, in the document and in the output. The writers keep this record; macros
// and messages read it.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/format.hpp"
#include "core/languages.hpp"
#include "core/names.hpp"
#include "core/output_file.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/source_lines.hpp"
#include "extractor/token_store.hpp"
#include "extractor/tokens.hpp"

namespace mavo {

// The place in one text that is being written: a level of the output stack.
struct OUTPUT_STATE {
  std::string_view unread{};              // What is left of the text.
  const TEXT_INFO* cur_repl = nullptr;    // The module's text being read; null for loose tokens.
  NameNumber repl_name = kUnnamedModule;  // That module.
  std::uint16_t repl_module = 0;          // The section whose code this is; 0 for none.
  bool in_directive = false;  // The text stands in a C directive, which a line end would cut short.
  // Whether the text is a module used inside a Fortran statement, which its line ends must not end,
  // and if so, whether it has written code yet.
  enum class InStatement : std::uint8_t { no, before_code, after_code } in_statement{};
  // A text that is not a module's may say where its tokens come from: `lines` notes them by their
  // offset from `copy`.
  const char* copy = nullptr;
  const LineNotes* lines = nullptr;
  const OUTPUT_STATE* below = nullptr;  // The level under this one.

  // Undoes the last take_token(unread).
  void put_back(Token token) { unread = {token.bytes().data(), token.size() + unread.size()}; }
};

// Only the output stack moves this.
inline OUTPUT_STATE* top_state = nullptr;

// The top level. While the stack is empty it is a level with nothing to read.
inline OUTPUT_STATE& cur_state() { return *top_state; }

// Where in the document the token taken last from the stack was read: the nearest level to the top
// that knows where its tokens come from tells. A module's text was read into the token store, which
// noted its lines; a copy ends just before what is still unread of it.
inline SourceLine place_of_last_token() {
  for (const OUTPUT_STATE* level = top_state; level != nullptr; level = level->below) {
    const char* const next = level->unread.data();
    SourceLine place;
    if (level->cur_repl != nullptr) {
      place = token_store.line_of(next > level->cur_repl->tokens.data() ? next - 1 : next);
    } else if (level->lines != nullptr) {
      const auto offset = static_cast<std::size_t>(next - level->copy);
      place = level->lines->at(offset > 0 ? offset - 1 : 0);
    }
    if (place.known()) return place;
  }
  return {};
}

// The last line mark written. It tells the compiler the line of the document that the next line
// stands for, and the compiler counts on from there, one for each line of the file. A line that the
// writer breaks in two is two to the compiler, though one in the document.
struct LineMarkState {
  std::uint32_t line = 0;  // The source line, which messages give as the nearest one.
  NameNumber file = 0;     // The document's file.
  const OutputFile* written_to = nullptr;
  unsigned next_output_line = 0;  // The line of that file that stands for `line`.
  unsigned broken_lines = 0;      // Breaks in that file since.

  // The source line that a line of that file stands for.
  std::uint32_t line_at(unsigned file_line) const { return counted_at(file_line) - broken_lines; }

  // The line that the compiler gives a line of that file.
  std::uint32_t counted_at(unsigned file_line) const {
    return line + (file_line - next_output_line);
  }

  // The mark has just been written to `out`, whose next line stands for `line`.
  void written(const OutputFile& out) {
    written_to = &out;
    next_output_line = out.line();
  }

  // The writer has broken a line of `out` in two.
  void count_break(const OutputFile& out) {
    if (written_to == &out) ++broken_lines;
  }

  // The mark's line, without its end; `first` is the language's, such as '#' in C.
  std::string text(char first) const {
    return nsprintf("%cline %u \"%s\"", first, line, output_spelling(file));
  }
};

inline LineMarkState last_line_mark;

}  // namespace mavo
