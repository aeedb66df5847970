// The buffer in which the text of a string result is put together.

#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/commands.hpp"
#include "core/messages.hpp"
#include "extractor/scan/scanner.hpp"

namespace mavo {

// Turns source bytes into the tokens of a string. All collectors use the same storage, so the
// result of one lasts until the next is made, and only one may be at work at a time.
class Collector {
 public:
  explicit Collector(std::size_t room = longest_name());
  ~Collector();
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;

  // Adds bytes of the source, as many as there is room for.
  void add(char c) {
    if (++length_ > room_) return;
    if (is_raw_byte(c)) return add_special(c);
    tokens_ += c;
  }
  void add(std::string_view text) {
    if (length_ + text.size() <= room_ && std::ranges::none_of(text, is_raw_byte)) {
      length_ += text.size();
      tokens_ += text;
    } else {
      for (const char c : text) add(c);
    }
  }

  void add_token(char token) { tokens_ += token; }

  bool overflowed() const { return length_ > room_; }

  // For the message about a text that is too long.
  std::string beginning() const { return as_text(tokens_).substr(0, kExcerpt); }

  Lexeme finish(char code, Form form = Form::as_written) const {
    return {.code = code, .text = tokens_, .form = form};
  }

 private:
  // The fixed-form reader has replaced some characters by markers; any other byte is the author's.
  void add_special(char c) {
    if (fixed_form_Fortran() && c == kTypedSemicolon) return add_token(tok::kTypedSemicolon);
    if (fixed_form_Fortran() && c == kShortComment) return add_token('!');
    add_token(tok::kRawByte);
    add_token(c);
  }

  std::string& tokens_;
  std::size_t room_;
  std::size_t length_ = 0;
};

}  // namespace mavo
