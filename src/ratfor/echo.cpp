/*
 * Writes comments that name the innermost construct, if its letter is chosen, and puts a CONTINUE
 * before a construct's first one where Fortran allows it.
 */
#include "ratfor/echo.hpp"

#include <algorithm>
#include <string>

#include "core/allocator.hpp"
#include "core/bytes.hpp"
#include "core/format.hpp"
#include "core/messages.hpp"
#include "core/options/requests.hpp"
#include "core/params.hpp"
#include "extractor/macros/spelling.hpp"
#include "extractor/write/message_output.hpp"
#include "ratfor/constructs.hpp"
#include "ratfor/fortran.hpp"
#include "ratfor/keywords.hpp"
#include "ratfor/saving.hpp"

namespace mavo::ratfor {
namespace {

bool is_echoed(char letter) {
  const bool listed =
      is_one_of(letter, abbrev_cmds) || is_one_of('*', abbrev_cmds) || is_one_of('?', abbrev_cmds);
  // With only "i" listed, 'i' is echoed and 'h' is not; `echo_except` swaps the two, and with '*'
  // listed it silences every letter.
  return listed != params.echo_except;
}

// A WHERE construct can hold only assignments and more of its kind.
bool may_continue() {
  const auto constructs = open_constructs();
  // The innermost construct is left out, since the CONTINUE goes before it. At least one must be
  // open, or `end() - 1` would precede the beginning.
  return std::none_of(constructs.begin(), constructs.end() - 1,
                      [](const ConstructLevel& level) { return level.cmd == Cmd::where; });
}

}  // namespace

void out_cmd(char letter, std::string_view operands, std::string_view prefix) {
  if (!is_echoed(letter)) return;
  const std::string cmd_msg =
      nsprintf("--- %s \"%s", prefix, cmd_name(innermost().cmd)) + bare(operands) + "\" ---";
  if (cmd_msg.size() >= row_count("cg")) overflow("cmd_msg", "cg");
  out_msg(str_to_mb(cmd_msg));
}

void out_first_cmd(char letter, std::string_view operands) {
  if (is_echoed(letter) && may_continue()) put_own_line(id_CONTINUE);
  out_cmd(letter, operands);
}

}  // namespace mavo::ratfor
