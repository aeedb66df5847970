/*
 * Tracks open constructs in the array `begun`, used as a stack of `rlevel` entries, and open loops
 * and switches in a chain of `Loop` objects linked through `outer`. Construction pushes and
 * destruction pops, so both kinds must close in the reverse order of opening. `ini_constructs`
 * must size the array before anything is opened, and that size limits both nestings.
 */
#include "ratfor/constructs.hpp"

#include <iterator>
#include <utility>

#include "core/allocator.hpp"
#include "core/messages.hpp"
#include "core/options/requests.hpp"
#include "core/params.hpp"
#include "core/statement_labels.hpp"
#include "extractor/write/marks.hpp"
#include "extractor/write/message_output.hpp"

namespace mavo::ratfor {
namespace {

// Indexed by `Cmd`, so the order must match the enumeration; the assertion checks only the number
// of entries.
constexpr std::string_view kCmdNames[] = {
    "$DO",      "blockdata", "break",      "case",   "default", "do",      "for",
    "function", "if",        "interface",  "module", "next",    "program", "repeat",
    "return",   "type",      "subroutine", "switch", "until",   "where",   "while"};
static_assert(std::size(kCmdNames) == static_cast<std::size_t>(Cmd::while_) + 1);

CountedArray<ConstructLevel> begun;
std::size_t rlevel = 0;  // How many of them are open.

std::uint32_t labels_beyond = 0;  // How many have been made beyond the largest.

Loop* innermost_loop = nullptr;
std::size_t wlevel = 0;  // How many loops and switches are open.

ConstructLevel& expanding(Cmd cmd) {
  if (rlevel == begun.size()) overflow("nested constructs", "lb");
  // The unit, its result and `implicit_none` pass down from the enclosing construct. The waiting
  // name is taken and cleared, so that a construct inside this one cannot take it too.
  const ConstructLevel outer = rlevel > 0 ? innermost() : ConstructLevel{};
  return begun[rlevel++] = {.cmd = cmd,
                            .language = params.language,
                            .unit = outer.unit,
                            .construct_name = std::exchange(sym_label, 0),
                            .result = outer.result,
                            .implicit_none = outer.implicit_none,
                            .start_line = output_line(),
                            .loop_level = wlevel};
}

}  // namespace

std::string_view cmd_name(Cmd cmd) { return kCmdNames[static_cast<std::size_t>(cmd)]; }

void ini_constructs() { begun = {"begun", row_count("lb")}; }

std::span<ConstructLevel> open_constructs() { return {begun.data(), rlevel}; }

ConstructLevel& innermost() { return begun[rlevel > 0 ? rlevel - 1 : 0]; }

ConstructLevel& outermost() { return begun[0]; }

Construct::Construct(Cmd cmd) : level_(expanding(cmd)) {}

Construct::~Construct() {
  // `innermost` and `outermost` still return the first slot when nothing is open, and it must then
  // name no unit.
  level_.unit = 0;
  // Once the outermost construct has been written, the marks after it have their place.
  if (--rlevel == 0) write_held_marks();
}

Label new_label() {
  const LabelBlock label = reserve_statement_labels(1, LabelUser::ratfor);
  return {.number = label[1], .beyond = label.is_beyond(1) ? ++labels_beyond : 0};
}

Loop::Loop(Cmd kind, NameNumber construct_name)
    : cmd(kind), name(construct_name), outer(std::exchange(innermost_loop, this)) {
  // With 50 rows, the 50th loop open at once is already too many, while `expanding` admits 50
  // constructs.
  if (++wlevel == begun.size()) overflow("nested loops and switches", "lb");
}

Loop::~Loop() {
  innermost_loop = outer;
  --wlevel;
}

Loop* Loop::innermost() { return innermost_loop; }

bool Loop::is_do_construct() const {
  return params.is_90 && (cmd == Cmd::do_ || cmd == Cmd::while_);
}

}  // namespace mavo::ratfor
