/*
 * Collects macro commands in `saved_macros` for the extractor; in the formatter it does nothing.
 */
#include "core/options/requests.hpp"

#include "core/format.hpp"
#include "core/program.hpp"

namespace mavo {

void save_macro(std::string_view command, std::string_view text) {
  if (in_formatter()) return;

  std::string definition(text);
  if (command == "m") {
    // Only the first separator is replaced: "N=a=b" becomes "N a=b".
    const std::size_t name_end = definition.find_first_of("= ");
    if (name_end != std::string::npos) definition[name_end] = ' ';
  }
  saved_macros += nsprintf("@%s %s ", command, definition);
}

}  // namespace mavo
