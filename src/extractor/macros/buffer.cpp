/*
 * Holds the parts of the macro buffer that set its size, write delimited tokens and stop the run
 * when room is short.
 */
#include "extractor/macros/buffer.hpp"

#include "core/messages.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/tokens.hpp"

namespace mavo {

void MacroBuffer::allocate() {
  bytes_ = CountedArray<char>("macrobuf", row_count("mb"));
  mp_ = bytes_.begin();
  end_ = bytes_.end();
}

void MacroBuffer::append_literal(char delimiter, std::string_view contents, const char* what) {
  // Checks room for the contents and both delimiters at once, since the writes below are
  // unchecked.
  mcheck0(contents.size() + 2, what);
  *mp_++ = delimiter;
  put(contents);
  *mp_++ = delimiter;
}

void MacroBuffer::put_long(std::int64_t number, const char* what) {
  append_literal(tok::kConstant, std::to_string(number), what);
}

void MacroBuffer::erase(const char* byte) {
  // Overwriting in place keeps existing views into the buffer valid.
  bytes_[static_cast<std::size_t>(byte - bytes_.data())] = tok::kErased;
}

void MacroBuffer::mbuf_full(std::size_t size, const char* what) {
  macro_err(Chain::shown, "! Macro buffer full; %u byte(s) requested for %s", size, what);
  overflow("macro buffer bytes", "mb");
}

}  // namespace mavo
