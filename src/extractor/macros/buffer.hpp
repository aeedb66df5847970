// The macro buffer: the one place where expansions are built.
//
// It is used as a stack. Each step of an expansion writes its output behind its input and, when it
// is done, moves the output down over what is no longer needed. The bytes never move otherwise, so
// the arguments of a call are simply views into the buffer.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/allocator.hpp"

namespace mavo {

class MacroBuffer {
 public:
  // A position in the buffer.
  using Mark = char*;

  void allocate();

  // Where the next byte goes, and what has been written since an earlier position.
  Mark mark() const { return mp_; }
  std::string_view since(Mark start) const { return {start, mp_}; }

  // If there is no room, the run ends with a message that calls the bytes `what`.
  void append(char byte, const char* what) {
    mcheck0(1, what);
    *mp_++ = byte;
  }
  void append(std::string_view bytes, const char* what) {
    mcheck0(bytes.size(), what);
    put(bytes);
  }
  // Appends a string or a constant, as `delimiter` says.
  void append_literal(char delimiter, std::string_view contents, const char* what);
  // Appends an integer as a constant.
  void put_long(std::int64_t number, const char* what);

  // Gives back the room from `start` on. What stood there stays readable until it is overwritten.
  void rewind(Mark start) { mp_ = start; }

  // Moves everything from `source` on down to `destination`.
  void move_down(Mark source, Mark destination) {
    if (source == destination) return;
    const std::string_view bytes = since(source);
    rewind(destination);
    put(bytes);
  }

  // Turns a one-byte token of the buffer into tok::kErased.
  void erase(const char* byte);

 private:
  void mcheck0(std::size_t size, const char* what) const {
    if (size > static_cast<std::size_t>(end_ - mp_)) mbuf_full(size, what);
  }
  [[noreturn]] static void mbuf_full(std::size_t size, const char* what);

  void put(std::string_view bytes) {
    std::char_traits<char>::move(mp_, bytes.data(), bytes.size());
    mp_ += bytes.size();
  }

  CountedArray<char> bytes_;
  char* mp_ = nullptr;
  char* end_ = nullptr;
};

inline MacroBuffer macro_buffer;

}  // namespace mavo
