// The text of a comment inside code. Both passes read it here, so they agree on where it ends.
//
// A comment's text is TeX, and becomes the argument of a macro. Its braces are therefore counted,
// and whatever the author wrote, the braces that reach the TeX file are balanced.

#pragma once

namespace mavo {

// Reads comment text with `bal` braces open, 1 at the start of a comment; the second pass appends
// it to the open text. Stops at a '|' and returns the braces then open, to be given back after the
// code between the bars; or reaches the end of the comment, closes every brace and returns 0.
int copy_comment(int bal);

}  // namespace mavo
