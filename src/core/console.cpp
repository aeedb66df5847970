#include "core/console.hpp"

#include "platform/files.hpp"

namespace mavo {

namespace {

std::size_t count = 0;

}  // namespace

// A failure to write stays with the writer, where `wrap_up` finds it.

void print_text(std::string_view text) {
  count += text.size();
  platform::FileWriter::standard_output().write(text);
}

void print_char(char c) {
  ++count;
  platform::FileWriter::standard_output().put(c);
}

void flush_console() { platform::FileWriter::standard_output().flush(); }

std::size_t console_count() { return count; }

}  // namespace mavo
