// The constructs that are being translated, one inside the other.
//
// The handler of a keyword runs until its construct has been written to the end, so constructs
// nest exactly as calls do. Each is therefore a scope guard, and a handler that gives up halfway
// leaves the nesting as it found it.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/languages.hpp"
#include "core/names.hpp"

namespace mavo::ratfor {

enum class Cmd : std::uint8_t {
  unroll,
  blockdata,
  break_,
  case_,
  default_,
  do_,
  for_,
  function,
  if_,
  interface,
  module,
  next,
  program,
  repeat,
  return_,
  type,
  subroutine,
  switch_,
  until,
  where,
  while_,
};

// The keyword, for messages and echo comments.
std::string_view cmd_name(Cmd cmd);

struct ConstructLevel {
  Cmd cmd = Cmd::unroll;
  Language language = Language::none;
  NameNumber unit = 0;            // The enclosing program unit or type; 0 for none.
  NameNumber construct_name = 0;  // The "name:" before the keyword; 0 for none.
  NameNumber result = 0;          // The variable that holds that unit's value, if it has one.
  bool implicit_none = false;     // The unit allows no undeclared variables.
  bool ends_in_break = false;     // The last statement directly inside it was a "break".
  unsigned start_line = 0;
  std::size_t loop_level = 0;  // How many loops and switches were open when it began.
};

// Sizes the nesting from row "lb".
void ini_constructs();

// The open constructs, outermost first.
std::span<ConstructLevel> open_constructs();

// With no construct open, both are what is left of the last one.
ConstructLevel& innermost();
ConstructLevel& outermost();

// The name that the next construct will take as its own.
inline NameNumber sym_label = 0;

// Keeps a construct open.
class [[nodiscard]] Construct {
 public:
  explicit Construct(Cmd cmd);
  Construct(const Construct&) = delete;
  Construct& operator=(const Construct&) = delete;
  ~Construct();

  ConstructLevel* operator->() const { return &level_; }

 private:
  ConstructLevel& level_;
};

// A statement label; the number 0 is no label at all.
struct Label {
  std::int32_t number = 0;
  // Which of the labels beyond the largest it is, from 1, or 0 if it is none of them. The largest
  // stands for each, with a warning where it is first written.
  std::uint32_t beyond = 0;
};

// The next label that has never been used.
Label new_label();

// A place that "break" or "next" may jump to. Its label need be written only if one did.
struct Target {
  Label label;
  bool used = false;

  Label use() {
    used = true;
    return label;
  }
};

// Keeps a loop or a switch open for the jumps inside it. A loop is opened before its construct, and
// so counts in that construct's loop level and takes the name that is waiting; a switch after it,
// and so is given the name of its construct.
class Loop {
 public:
  explicit Loop(Cmd kind) : Loop(kind, sym_label) {}
  Loop(Cmd kind, NameNumber construct_name);
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;
  ~Loop();

  // Null outside all loops and switches.
  static Loop* innermost();

  // Whether it becomes a DO construct, which EXIT and CYCLE can refer to.
  bool is_do_construct() const;

  const Cmd cmd;
  const NameNumber name;  // A loop's construct name; 0 for none.
  Loop* const outer;
  Target on_next;
  Target on_break;
};

}  // namespace mavo::ratfor
