/*
 * Fetches one line, or one joined statement, from a file and makes that file and the start of its
 * text the scanner's current position. Language, column mode and parsing mode choose the reader;
 * its result then passes a common clean-up and an optional echo.
 */
#include "core/input/input_ln.hpp"

#include <cstdint>

#include "core/bytes.hpp"
#include "core/console.hpp"
#include "core/input/fixed_form.hpp"
#include "core/input/lines.hpp"
#include "core/input/ratfor_lines.hpp"
#include "core/params.hpp"

namespace mavo {
namespace {

bool rd_free_form(INPUT_PRMS& input) {
  const std::optional<std::string_view> line = take_line(input);
  if (line) set_line(input, *line);
  return line.has_value();
}

bool in_columns() { return column_mode && is_fortran_like(params.language); }

bool read(INPUT_PRMS& input) {
  // Outside the outer parsing mode, or with N_mode set, even Fortran takes the free-form path.
  if (!in_columns() || params.N_mode || parsing_mode != ParsingMode::outer)
    return rd_free_form(input);
  return is_fortran(params.language) ? rd_Fortran(input) : rd_Ratfor(input);
}

// Two bytes that are nothing but the end of an empty statement or comment.
bool is_mere_ending(std::string_view line) {
  if (line.size() != 2) return false;
  if (params.auto_semi[params.lan_no]) return is_one_of(line[0], "Cc*") && line[1] == ';';
  return is_one_of(line[1], "; ");
}

// Option "-l".
void echo(const INPUT_PRMS& input) {
  if (params.trace_addrs) {
    print("%lu->%lu (%u) ", reinterpret_cast<std::uintptr_t>(input.buffer),
          reinterpret_cast<std::uintptr_t>(input.limit), input.text().size());
  }
  const bool switched = params.language != global_params.language;
  print("%c[%d%s:%u]: \"", switched ? lang_codes[lan_num(params.language)][0] : ' ', incl_depth,
        changing ? "*" : "", input.line);
  for (char c : input.text()) {
    switch (c) {
      case kShortComment: print_text("<//>"); break;
      case kLongComment: print_text("</*>"); break;
      case kTypedSemicolon: print_text("<;>"); break;
      default: print_char(c);
    }
  }
  print_text("\"\n");
}

}  // namespace

bool input_ln(INPUT_PRMS& input) {
  cur0_prms = &input;
  loc = input.buffer;
  set_line(input, "");
  input.first_line = ++input.line;
  if (!read(input)) return false;

  // Asked afresh, since rd_Fortran clears column_mode at a line that begins a section.
  if (in_columns() && is_mere_ending(input.text())) set_line(input, "");
  const std::int64_t line = input.line;
  if (params.trace_input && start_line <= line && line < end_line) echo(input);
  return true;
}

}  // namespace mavo
