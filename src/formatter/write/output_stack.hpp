// Reading a translation: a text whose tokens may stand for further texts, to any depth.
//
// The grammar builds a list, of statements or of numbers, by putting the list so far at the front
// of a new text. Such a text adds a level but no nesting, so only the other levels count against
// the size of the stack: a table of constants may be as long as the token memory allows.

#pragma once

#include <cstddef>
#include <span>

#include "formatter/scraps.hpp"
#include "formatter/texts.hpp"

namespace mavo {

// Delivers the tokens of a text in order, with every reference expanded. A reader may be started
// while another is in use; they share one stack.
class TextReader {
 public:
  explicit TextReader(Text text);
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // The next byte, instruction or name. At the end of the text it is `tok::QUIT`.
  Token get_output() {
    return unread_.empty() || is_text_ref(unread_.front()) ? change_level() : take();
  }

  // Whether the last token belongs to a display or to a paragraph.
  TranslateMode mode() const;

 private:
  Token take() {
    const Token token = unread_.front();
    unread_ = unread_.subspan(1);
    return token;
  }
  Token change_level();

  std::size_t outer_levels_;
  std::span<const Token> unread_;  // Of the top level.
};

// Prints the stack's line of the statistics.
void see_stack_statistics();

}  // namespace mavo
