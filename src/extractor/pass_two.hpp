// Where pass two stands, in the document and in the output. The writers keep this record; macros
// and messages read it.

#pragma once

#include <cstdint>
#include <string_view>

#include "core/languages.hpp"
#include "core/names.hpp"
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

  // Undoes the last take_token(unread).
  void put_back(Token token) { unread = {token.bytes().data(), token.size() + unread.size()}; }
};

// Only the output stack moves this.
inline OUTPUT_STATE* top_state = nullptr;

// The top level. While the stack is empty it is a level with nothing to read.
inline OUTPUT_STATE& cur_state() { return *top_state; }

// The source line of the last line mark written.
inline std::uint32_t nearest_line = 0;

}  // namespace mavo
