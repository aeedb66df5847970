#include "formatter/write/output_stack.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "core/allocator.hpp"
#include "core/messages.hpp"

namespace mavo {
namespace {

struct TEX_OUTPUT_STATE {
  std::span<const Token> text;
  std::size_t next_tok = 0;
  TranslateMode mode = TranslateMode::outer;
  std::size_t nesting = 0;
};

std::vector<TEX_OUTPUT_STATE> stack;
std::size_t most_levels = 0;

std::size_t nesting_limit() {
  static const std::size_t limit = row_count("kw") - 1;
  return limit;
}

void push_level(Text text, TranslateMode mode, std::size_t nesting) {
  if (nesting > nesting_limit()) overflow("stack levels", "kw");
  stack.push_back({tok_mem[text], 0, mode, nesting});
  most_levels = std::max(most_levels, stack.size());
}

}  // namespace

TextReader::TextReader(Text text) : outer_levels_(stack.size()) {
  if (stack.empty()) {
    push_level(text, TranslateMode::outer, 1);
  } else {
    push_level(text, stack.back().mode, stack.back().nesting + 1);
  }
}

TextReader::~TextReader() { stack.resize(outer_levels_); }

Token TextReader::get_output() {
  for (;;) {
    TEX_OUTPUT_STATE& level = stack.back();
    if (level.next_tok == level.text.size()) {
      if (stack.size() == outer_levels_ + 1) return tok::QUIT;
      stack.pop_back();
      continue;
    }
    const bool at_front = level.next_tok == 0;
    const Token token = level.text[level.next_tok++];
    if (!is_text_ref(token)) return token;
    const bool is_inner = kind_of(token) == TokenKind::inner_text;
    push_level(referenced_text(token), is_inner ? TranslateMode::inner : level.mode,
               at_front ? level.nesting : level.nesting + 1);
  }
}

TranslateMode TextReader::mode() const { return stack.back().mode; }

void see_stack_statistics() {
  stat0("stack levels", sizeof(TEX_OUTPUT_STATE), std::min(most_levels, nesting_limit()), "kw",
        ";");
}

}  // namespace mavo
