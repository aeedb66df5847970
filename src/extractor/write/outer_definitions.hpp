// The outer definitions, "@d" and "@u", are for the language's own preprocessor. They go to the top
// of its file, each as one line: the line ends inside them are protected.

#pragma once

namespace mavo {

// Writes them all, in the order of the document.
void write_outer_definitions();

}  // namespace mavo
