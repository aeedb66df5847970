// The token store: every code text and macro definition of the document, and what each name
// stands for.
//
// Texts are only appended, and neither their bytes nor their records ever move, so views of and
// pointers to them stay valid for the whole run.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/allocator.hpp"
#include "core/languages.hpp"
#include "core/names.hpp"
#include "extractor/source_lines.hpp"
#include "extractor/tokens.hpp"

namespace mavo {

enum class TextKind : std::uint8_t {
  code,          // A piece of a module.
  macro,         // "@m": the name, the parameter list or a blank, and the replacement text.
  internal_fcn,  // A built-in function; it has no tokens.
  outer_def,     // "@d", written to the output for the language's own preprocessor.
  outer_undef,   // "@u", likewise.
  unused,        // A macro that was undefined, or the condition of an "@#if".
};

// The record of one text.
struct TEXT_INFO {
  std::string_view tokens;
  TEXT_INFO* text_link = nullptr;  // Code: the module's next text, if any.
  std::uint32_t body_offset = 0;   // Macros: where the replacement text begins.
  Language text_language{};
  TextKind kind = TextKind::unused;
  std::uint8_t nargs = 0;      // Macros and built-in functions: the number of fixed parameters.
  std::uint8_t fcn_row = 0;    // Built-in functions: the row in their table.
  bool recursive_ok = false;   // Macros: the replacement text may call the macro itself.
  bool var_args = false;       // Macros: the parameter list ends in "...".
  bool starts_module = false;  // Code: the first text that its section gave to the module.

  std::string_view body() const { return tokens.substr(body_offset); }
};

// An area of token bytes with the records of its texts, and the lines that its bytes were read
// from. Appended bytes form the open text, until finish_text gives them a record. A full area ends
// the run.
class TokenStore {
 public:
  TokenStore() = default;
  // An area sized by two rows of the memory table.
  TokenStore(std::string_view text_row, std::string_view token_row);

  void append(char byte) { tok_mem_.append(byte); }
  void append(std::string_view text) { tok_mem_.append(std::span(text)); }

  // The bytes appended since the last text was finished; truncate keeps the first `size`.
  std::string_view open_text() const { return {tok_mem_.begin() + start_, tok_mem_.end()}; }
  void truncate(std::size_t size) {
    tok_mem_.truncate(start_ + size);
    lines_.truncate(start_ + size);
  }

  // The bytes appended from now on were read from `place`.
  void note_line(SourceLine place) { lines_.note(tok_mem_.size(), place); }

  // Whether `byte` points into the area, and if so, where the byte was read from.
  bool holds(const char* byte) const { return byte >= tok_mem_.begin() && byte < tok_mem_.end(); }
  SourceLine line_of(const char* byte) const {
    return lines_.at(static_cast<std::size_t>(byte - tok_mem_.begin()));
  }

  // Makes the open text a finished one. The caller fills in the rest of the record.
  TEXT_INFO& finish_text(TextKind kind, Language language);

  // The finished texts, oldest first.
  std::span<TEXT_INFO> texts() const { return {text_info_.begin() + 1, text_info_.end()}; }

  // The two tables, for the statistics.
  const Table<TEXT_INFO>& text_info() const { return text_info_; }
  const Table<char>& tok_mem() const { return tok_mem_; }

 private:
  Table<TEXT_INFO> text_info_;  // Like name 0, record 0 is never given out.
  Table<char> tok_mem_;
  LineNotes lines_;
  std::size_t start_ = 0;  // Of the open text.
};

inline TokenStore token_store;

// The macros that are defined inside code parts wait here until the output reaches them.
inline TokenStore deferred_store;

void allocate_token_stores();

enum class NameKind : std::uint8_t {
  plain,
  deferred_macro,  // The place holder of a definition inside code; equiv is in deferred_store.
  macro,           // equiv is null for an outer macro and for one that is still deferred.
  output_file,
};

// What the extractor knows of an identifier or a module name.
struct Meaning {
  TEXT_INFO* equiv = nullptr;  // A macro's text, or a module's first text; null when there is none.
  TEXT_INFO* last = nullptr;   // A module's last text.
  NameKind kind = NameKind::plain;
};

// The number of the name record that stands for the unnamed module.
inline constexpr NameNumber kUnnamedModule = 0;

inline Meaning& meaning(NameNumber name) {
  static constinit PerName<Meaning> meanings;
  return meanings[name];
}

// The text of the macro or built-in function of that name, or null.
inline TEXT_INFO* mac_lookup(NameNumber name) { return meaning(name).equiv; }

// Whether a conditional takes the name as defined: a built-in function does not count.
inline bool is_defined(NameNumber name) {
  const TEXT_INFO* const text = mac_lookup(name);
  return text != nullptr && text->kind != TextKind::internal_fcn;
}

// Makes `text` the current definition of the macro `name`.
void define_macro(NameNumber name, TEXT_INFO& text);

// Puts `text` at the end of a module.
void add_to_module(NameNumber module, TEXT_INFO& text);

}  // namespace mavo
