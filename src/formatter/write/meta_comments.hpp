// Meta comments, "@( ... @)": text inside code that is typeset as it was written. Verbatim code is
// one long meta comment.
//
// The text goes into a single scrap, line ends included, and only the commands that steer the
// layout of code are left out.

#pragma once

namespace mavo {

// With `loc` after "@(": reads the comment and appends its scrap.
void app_meta_comment();

// Appends the scrap of an "@)" that closes nothing.
void app_stray_end_meta();

}  // namespace mavo
