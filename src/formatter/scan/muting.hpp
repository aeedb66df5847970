// Under option -i, a file included with "@I" is read but not typeset. The input marks both ends of
// such a file with `code::toggle_output`, and the lines between them are muted.

#pragma once

namespace mavo {

// Off while the text is muted: nothing is written, and nothing indexed unless option -ix asks.
inline bool output_on = true;

// The note that stands for a muted file has been written, and the file has not ended yet.
inline bool strt_off = false;

// Acts on a `code::toggle_output`: mutes the text, or ends the muting once the input is back at the
// include depth where it began.
void toggle_muting();

}  // namespace mavo
