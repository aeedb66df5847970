// The output stack: where pass two is in each of the texts it has begun to write.
//
// A level reads either a module, text after text, or a loose run of tokens: a macro's expansion,
// or something that the Ratfor translator saved. Pass two, the macro processor (for the arguments
// of a call) and the translator all take their tokens from the top level.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "extractor/token_store.hpp"
#include "extractor/tokens.hpp"

namespace mavo {

struct OUTPUT_STATE {
  std::string_view unread;                // what is left of the text
  const TEXT_INFO* cur_repl = nullptr;    // the module's text being read; null for loose tokens
  NameNumber repl_name = kUnnamedModule;  // that module
  std::uint16_t repl_module = 0;          // the section whose code this is; 0 for none

  // Undoes the last take_token(unread).
  void put_back(Token token) { unread = {token.bytes().data(), token.size() + unread.size()}; }
};

// Allocates the stack from row "kt".
void ini_output_stack();

// The top level. While the stack is empty it is a level with nothing to read.
OUTPUT_STATE& cur_state();

// The number of levels on the stack.
std::size_t output_depth();
inline bool output_stack_empty() { return output_depth() == 0; }

// Pushes a level that reads a copy of `tokens`, so the caller's buffer is free again at once.
void push_level(std::string_view tokens);

// Pushes a module. One that was never defined is reported, and a call of $STUB stands in for it.
void x_mod_a(NameNumber module);

// Moves on from a finished text, to the module's next text or else to the level below. False when
// that leaves the stack empty.
bool pop_level();

// Tells a level apart from those that later take its place on the stack.
struct LevelId {
  std::size_t depth;
  std::uint64_t serial;
};
LevelId top_level();
bool is_on_stack(LevelId level);

// Goes on in another language, up to the end of the section or of the top level.
void opn_output_file(Language language);

// Makes the sections that are still to come write the current language to its current file.
void keep_output_file();

}  // namespace mavo
