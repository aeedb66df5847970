// The grammar, as the rest of the formatter sees it: scraps in, one text out.
//
// The formatter does not parse, for code comes in fragments and is full of macros. It slides a
// window over the scraps, and wherever a rule matches it puts one scrap in place of several and
// steps back to see whether that completes something larger. Whatever is left when the window runs
// off the end is set side by side, so code that the rules do not know is never lost, only plain.

#pragma once

#include "formatter/scraps.hpp"

namespace mavo {

// Reduces the current sequence of scraps by the rules of its languages and returns a text that
// holds all of it, reduced or not. The scraps are left used up, for the caller to drop.
Text translate(TranslateMode mode);

}  // namespace mavo
