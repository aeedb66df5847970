// Showing the grammar at work, for an author who wonders why some code is set badly.
//
// At tracing level 1 the scraps that could not be reduced are listed, at level 2 every rule that is
// applied. Each of these functions does nothing at the other levels.

#pragma once

namespace mavo::grammar {

// Announces a translation with the input line that it ends on.
void trace_start();

// Shows the working sequence as a rule has left it.
void trace_rule(unsigned rule);

// Lists the scraps of a finished translation if more than one is left.
void report_irreducible();

}  // namespace mavo::grammar
