#include "core/input/get_line.hpp"

#include <string>
#include <utility>

#include "core/colors.hpp"
#include "core/input/input_ln.hpp"
#include "core/input/lines.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/style/parameters.hpp"

namespace mavo {
namespace {

// Under option "-i" the formatter reads a file that the document includes with "@I", but does not
// typeset it. It learns of that from a toggle line before the file and another after it.
enum class Muting { off, announced, on };
Muting muting = Muting::off;
std::string stored_line;  // The "@I" line, while the first toggle line stands in its place.
std::string muted_file;

// The real line, while the input is diverted.
char* fbuffer = nullptr;
char* flimit = nullptr;
char* floc = nullptr;

bool deliver_toggle_line() {
  cur0_prms = &cur_prms().source;
  set_line(*cur0_prms, std::string{'@', kToggleOutput});
  loc = cur0_prms->buffer;
  return true;
}

void mark_section_changed() {
  if (module_count < chngd_module.size()) chngd_module[module_count] = true;
}

// A file may begin with a block from "@z" to "@x" that no program sees.
bool ignored_cmnts(INPUT_PRMS& source) {
  if (!input_ln(source)) return false;
  if (!source.text().starts_with("@z")) return true;
  while (input_ln(source)) {
    if (source.text().starts_with("@x")) return input_ln(source);
  }
  print_in(wt_style.color_warning,
           "\n! File ended during skip_limbo.  "
           "Limbo material that begins with @z must be terminated by @x.");
  return false;
}

bool read_source_line() {
  INPUT_PRMS& source = cur_prms().source;
  return source.line == 0 ? ignored_cmnts(source) : input_ln(source);
}

// The next line of the current file or of a change to it; false at the end of the file.
bool read_merged_line() {
  for (;;) {
    if (changing) {
      mark_section_changed();
      if (read_replacement_line()) return true;
    }
    if (!read_source_line()) return false;
    chk_change();
    if (!changing) return true;
  }
}

bool is_include_line() {
  const std::string_view line = cur0_prms->text();
  return !changing && (line.starts_with("@i") || line.starts_with("@I"));
}

void include_file() {
  if (open_include() && has_own_change_file()) prime_the_change_buffer();
}

}  // namespace

void rst_input() {
  reopen_document();
  prime_the_change_buffer();
  loc = limit() + 1;
  input_has_ended = false;
  muting = Muting::off;
}

bool get_line() {
  if (input_has_ended) {
    set_line(*cur0_prms, "");
    loc = cur0_prms->buffer;
    return false;
  }
  if (muting == Muting::announced) {
    muting = Muting::on;
    set_line(*cur0_prms, stored_line);
    include_file();
  }
  for (;;) {
    if (muting == Muting::on && incl_depth == 0) {
      muting = Muting::off;
      return deliver_toggle_line();
    }
    if (!read_merged_line()) {
      if (incl_depth == 0) break;
      // The formatter reads an include file once in each pass, and checks its changes in the first.
      if (has_own_change_file() && phase <= 1) chk_complete();
      close_include();
      continue;
    }
    if (!is_include_line()) return true;

    const bool is_optional = cur0_prms->buffer[1] == 'I';
    if (is_optional && params.ignore_I) continue;
    if (is_optional && params.skip_I && in_formatter() && incl_depth == 0) {
      muting = Muting::announced;
      stored_line = cur0_prms->text();
      muted_file = name_on_include_line();
      return deliver_toggle_line();
    }
    include_file();
  }
  prn_where = input_has_ended = true;
  return false;
}

std::string_view skipped_file_name() { return muted_file; }

void divert(char* start, char* end, bool stop) {
  stop_the_scan = stop;
  from_buffer = true;
  fbuffer = std::exchange(cur0_prms->buffer, start);
  flimit = std::exchange(cur0_prms->limit, end);
  floc = std::exchange(loc, start);
}

void undivert() {
  from_buffer = false;
  cur0_prms->buffer = fbuffer;
  cur0_prms->limit = flimit;
  loc = floc;
}

}  // namespace mavo
