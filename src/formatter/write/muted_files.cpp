/*
 * Writes the note for a skipped file and records the muting state for displays.
 */
#include "formatter/write/muted_files.hpp"

#include "core/input/get_line.hpp"
#include "core/options/ini_file.hpp"
#include "core/scoped.hpp"
#include "formatter/scan/muting.hpp"
#include "formatter/scraps.hpp"
#include "formatter/write/line_buffer.hpp"

namespace mavo {

void skip_file(std::string_view name) {
  constexpr std::size_t kLongestNote = 210;
  out_composed("\\Qskipped{" + esc_file_name(name) + "}", kLongestNote);
  fin_line();
}

void out_skip() {
  // This must precede the toggle, because a flush while muted discards the buffer.
  if (output_on) out_buf.flush();
  toggle_muting();
  if (output_on) return;
  // While muted, `out_str` and the line buffer write nothing, so output is on until the note is
  // finished.
  const Scoped for_the_note(output_on, true);
  out_str("\\QY\\QP");
  skip_file(skipped_file_name());
}

void app_muting_state() {
  if (!output_on) app(tok::FORCE);
  app(output_on ? tok::OUTPUT_ON : tok::OUTPUT_OFF);
  app_scrap(cat::ignore_scrap, kNonMath);
}

}  // namespace mavo
