// The token memory: texts laid end to end, the last of them still growing.
//
// Tokens are only ever appended to the open text. Freezing it gives it a number and opens the next.
// A text refers to earlier texts by number instead of copying them, so a translation is a tree that
// the writer walks once, after which the memory is given back.

#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "core/allocator.hpp"
#include "formatter/tokens.hpp"

namespace mavo {

class TokenMemory {
 public:
  // How far the memory is filled: the next free token slot and the number of the open text.
  struct Mark {
    std::size_t tokens = 1;
    std::size_t texts = 1;
  };

  // Takes the tokens and the text table from the allocator, once, at start-up.
  void allocate();

  // Appends to the open text. A full memory ends the run.
  void append(Token token) { tokens_.append(token); }

  // Closes the open text, returns its number and opens the next. A full table ends the run.
  Text freeze() {
    const auto text = static_cast<Text>(mark().texts);
    tok_start_.append(tokens_.end());
    return text;
  }

  // The tokens of a frozen text. They never move.
  std::span<Token> operator[](Text text) const {
    const auto number = static_cast<std::size_t>(text);
    return {tok_start_[number], tok_start_[number + 1]};
  }

  // The tokens appended since the last freeze, and the way to take the last of them back.
  std::span<Token> open_text() const { return {tok_start_.back(), tokens_.end()}; }
  void drop_tokens(std::size_t count) { tokens_.truncate(tokens_.size() - count); }

  // Ends the run unless this many more tokens and texts fit.
  void reserve(std::size_t tokens, std::size_t texts) const {
    tokens_.need_room(tokens);
    tok_start_.need_room(texts);
  }

  // Gives back everything made since a mark, or everything. Texts 1 to mark().texts - 1 are frozen.
  Mark mark() const { return {tokens_.size(), tok_start_.size() - 1}; }
  void rewind(Mark mark);
  void clear() { rewind({}); }

  // Prints the lines of the statistics on texts and on tokens.
  void print_statistics() const;

 private:
  Table<Token> tokens_;
  Table<Token*> tok_start_;  // Where each text begins; it ends where the next one does.
};

inline TokenMemory tok_mem;

// Appends one token, or each byte of a string, to the open text.
inline void app(Token token) { tok_mem.append(token); }
void app_str(std::string_view bytes);

// The text reached by following the references that stand first in a text.
Text indirect(Text text);

// The first token of a text, or `tok::kNothing` when it is empty.
Token first_token(Text text);

// If the text that `indirect` leads to begins with the one token, puts the other in its place.
void replace_first_token(Text text, Token token, Token replacement);

}  // namespace mavo
