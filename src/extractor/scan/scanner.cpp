/*
 * Helpers for the current line and its place in the document, and the switch to reading a text
 * instead.
 */
#include "extractor/scan/scanner.hpp"

#include "core/aux_file.hpp"
#include "core/input/get_line.hpp"
#include "core/program.hpp"

namespace mavo {

void begin_column_mode() {
  drop_rest_of_line();
  column_mode = true;
  parsing_mode = ParsingMode::outer;
}

NameNumber current_file() {
  NAME_ENTRY& file = id_lookup(cur0_prms->name);
  file.seen_langs = {};  // It is no identifier of any language, and must not be truncated as one.
  return file.number;
}

TokenBytes<8> line_mark(unsigned increment) {
  return line_token(cur0_prms->first_line + increment, current_file());
}

std::string beginning_place() { return mod_trans("beginning in module", module_count); }

// The text is copied between blank margins, so looking a little past either end stays within the
// buffer.
Diversion::Diversion(std::string_view text) : line_(text.size() + 2 * kLineMargin, ' ') {
  char* const start = line_.data() + kLineMargin;
  divert(start, start + text.copy(start, text.size()), false);
}

// This runs before the members are destroyed, so line_ still exists while the cursor leaves it.
Diversion::~Diversion() { undivert(); }

}  // namespace mavo
