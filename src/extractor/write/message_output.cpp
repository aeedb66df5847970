// The program's own words in the code it writes.
//
// A message can be due between any two tokens, even inside a string. It is written as if on a clean
// sheet, and afterwards the writers are as they were, so the code around it still compiles.

#include "extractor/write/message_output.hpp"

#include <string>

#include "core/scoped.hpp"
#include "extractor/macros/spelling.hpp"
#include "extractor/tokens.hpp"
#include "extractor/write/annotations.hpp"
#include "extractor/write/output_language.hpp"
#include "extractor/write/output_state.hpp"
#include "extractor/write/sink.hpp"
#include "extractor/write/token_output.hpp"

namespace mavo {

void out_msg(std::string_view message) {
  const std::string text = str_to_mb(message);

  const InterposedLines own_lines;
  const Scoped flags(output);
  const Scoped n_mode(params.N_mode, false);
  const Scoped translation(xpn_Ratfor);
  output.in_message = true;
  output.meta_mode = output.in_constant = output.in_cdir = false;
  if (writing_fortran()) output.in_string = false;

  begin_meta();
  begin_meta();
  for (const char c : text) is_raw_byte(c) ? out_dflt(c) : out_char(c);
  end_meta();
}

}  // namespace mavo
