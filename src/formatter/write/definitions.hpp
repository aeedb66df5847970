// The definition part of a section.
//
// Each definition is a display of its own: the command, a head whose form depends on the command,
// and a body that is typeset like any code.

#pragma once

namespace mavo {

// Typesets the definitions that begin with `next_control`, if any. After commentary they are set
// off by a space and a heading.
void trns_defn(bool after_commentary);

}  // namespace mavo
