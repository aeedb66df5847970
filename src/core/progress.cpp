/*
 * Writes the console lines that accompany a run: the banner, the files being read and written, and
 * the numbers of starred sections.
 */
#include "core/progress.hpp"

#include <utility>

#include "core/colors.hpp"
#include "core/console.hpp"
#include "core/dates.hpp"
#include "core/input/state.hpp"
#include "core/messages.hpp"
#include "core/program.hpp"
#include "core/style/parameters.hpp"

namespace mavo {
namespace {

void print_busy_with(COLOR color, std::string_view file_name) {
  print_in(color, "%s", file_name);
  print_in(wt_style.color_info, "...");
}

}  // namespace

void banner() {
  print("This is %s [%s version %s (%s)]. %s\n", program_name(), the_system, version,
        release_date(), local_banner);
}

void reading(std::string_view file_name, bool ends_line) {
  print_in(wt_style.color_info, "Reading");
  print_char(' ');
  print_busy_with(wt_style.color_input_file, file_name);
  if (ends_line) print_char('\n');
}

void writing(bool announce, std::string_view file_name) {
  if (announce) {
    print_in(wt_style.color_info, "\nWriting");
    print_char(' ');
  }
  print_busy_with(wt_style.color_output_file, file_name);
}

void progress() {
  // The character just before `loc` tells whether the section is starred, so `loc` must already
  // have moved past it.
  if (loc[-1] == '*') {
    // Reading the flag also clears it, so one error costs one line break and later numbers follow
    // after a blank.
    print_char(std::exchange(err_happened, false) ? '\n' : ' ');
    print_in(wt_style.color_module_num, "*%d", module_count);
  }
  flush_console();
}

}  // namespace mavo
