/*
 * Turns appended bytes into text records and ties those to names through their Meaning.
 */
#include "extractor/token_store.hpp"

namespace mavo {

TokenStore::TokenStore(std::string_view text_row, std::string_view token_row)
    : text_info_("texts", text_row), tok_mem_("tokens", token_row) {
  text_info_.append(TEXT_INFO{});
}

TEXT_INFO& TokenStore::finish_text(TextKind kind, Language language) {
  TEXT_INFO& text =
      text_info_.append({.tokens = open_text(), .text_language = language, .kind = kind});
  // Moved only after open_text() has been read, so the next text begins empty behind this one.
  start_ = tok_mem_.size();
  return text;
}

void allocate_token_stores() {
  token_store = TokenStore("x", "tt");
  deferred_store = TokenStore("dx", "dt");
}

void define_macro(NameNumber name, TEXT_INFO& text) {
  meaning(name).kind = NameKind::macro;
  meaning(name).equiv = &text;
}

void add_to_module(NameNumber module, TEXT_INFO& text) {
  // After A and then B are added, equiv is A, A links to B and last is B.
  Meaning& texts = meaning(module);
  (texts.last != nullptr ? texts.last->text_link : texts.equiv) = &text;
  texts.last = &text;
}

}  // namespace mavo
