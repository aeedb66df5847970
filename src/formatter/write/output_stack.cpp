/*
 * Reads a translation through a stack of token spans: the reader holds the unread tokens of the
 * top level, and each stack entry holds what the level below has left. All readers push onto the
 * one stack, so a reader started inside another must be destroyed before the outer one goes on.
 */
#include "formatter/write/output_stack.hpp"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "core/allocator.hpp"
#include "core/messages.hpp"

namespace mavo {
namespace {

struct TEX_OUTPUT_STATE {
  const Token* start = nullptr;
  std::span<const Token> rest_below;  // What the level below goes on with.
  TranslateMode mode = TranslateMode::outer;
  std::size_t nesting = 0;
};

std::vector<TEX_OUTPUT_STATE> stack;
std::size_t most_levels = 0;

// One less than the "kw" row count, which is read at the first call and then kept, so a later
// change of that count has no effect.
std::size_t nesting_limit() {
  static const std::size_t limit = row_count("kw") - 1;
  return limit;
}

// `unread` changes from the rest of the old top level to the new one.
inline void push_level(Text text, TranslateMode mode, std::size_t nesting,
                       std::span<const Token>& unread) {
  if (nesting > nesting_limit()) overflow("stack levels", "kw");
  const std::span<const Token> tokens = tok_mem[text];
  stack.push_back({tokens.data(), std::exchange(unread, tokens), mode, nesting});
  most_levels = std::max(most_levels, stack.size());
}

}  // namespace

TextReader::TextReader(Text text) : outer_levels_(stack.size()) {
  if (stack.empty()) {
    push_level(text, TranslateMode::outer, 1, unread_);
  } else {
    push_level(text, stack.back().mode, stack.back().nesting + 1, unread_);
  }
}

TextReader::~TextReader() { stack.resize(outer_levels_); }

// Leaves the texts that have ended and enters those referred to, up to the next token.
Token TextReader::change_level() {
  for (;;) {
    if (unread_.empty()) {
      // A reader's own bottom level is not popped here, so further calls at the end give `QUIT`
      // again.
      if (stack.size() == outer_levels_ + 1) return tok::QUIT;
      unread_ = stack.back().rest_below;
      stack.pop_back();
      continue;
    }
    const TEX_OUTPUT_STATE& level = stack.back();
    // Has to be found before `take` moves on. From a level with nesting 3, a reference at the
    // front enters a text with nesting 3, a later one a text with nesting 4.
    const bool at_front = unread_.data() == level.start;
    const Token token = take();
    if (!is_text_ref(token)) return token;
    const bool is_inner = kind_of(token) == TokenKind::inner_text;
    push_level(referenced_text(token), is_inner ? TranslateMode::inner : level.mode,
               at_front ? level.nesting : level.nesting + 1, unread_);
  }
}

TranslateMode TextReader::mode() const { return stack.back().mode; }

void see_stack_statistics() {
  stat0("stack levels", sizeof(TEX_OUTPUT_STATE), std::min(most_levels, nesting_limit()), "kw",
        ";");
}

}  // namespace mavo
