#include "core/console.hpp"

#include "platform/files.hpp"

namespace mavo {

// A failure to write stays with the writer, where `wrap_up` finds it.

void print_text(std::string_view text) { platform::FileWriter::standard_output().write(text); }

void print_char(char c) { platform::FileWriter::standard_output().put(c); }

void flush_console() { platform::FileWriter::standard_output().flush(); }

}  // namespace mavo
