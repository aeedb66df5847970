/*
 * Keeps the texts as a stack that can be cut back to a mark, and resolves or edits the token that
 * stands first in a text.
 */
#include "formatter/texts.hpp"

namespace mavo {

void TokenMemory::allocate() {
  tokens_ = {"tokens", "tw", 1};
  tok_start_ = {"texts", "x"};
  // This slot belongs to no text: text 0 begins and ends at slot 1.
  tokens_.append(tok::kNothing);
  tok_start_.append(tokens_.end());
  freeze();  // The empty text.
}

void TokenMemory::rewind(Mark mark) {
  tokens_.truncate(mark.tokens);
  // One start more than the frozen texts must stay, for the open text: a default mark keeps those
  // of texts 0 and 1.
  tok_start_.truncate(mark.texts + 1);
}

void TokenMemory::print_statistics() const {
  stat0("texts", sizeof(Token*), tok_start_.peak() - 1, "x", ",");
  tokens_.print_statistics("tokens", ",");
}

void app_str(std::string_view bytes) {
  for (const char byte : bytes) app(byte);
}

// A text can only refer to texts frozen before it, so this ends.
Text indirect(Text text) {
  while (is_text_ref(first_token(text))) text = referenced_text(first_token(text));
  return text;
}

Token first_token(Text text) {
  const auto tokens = tok_mem[text];
  return tokens.empty() ? tok::kNothing : tokens.front();
}

void replace_first_token(Text text, Token token, Token replacement) {
  const auto tokens = tok_mem[indirect(text)];
  if (!tokens.empty() && tokens.front() == token) tokens.front() = replacement;
}

}  // namespace mavo
