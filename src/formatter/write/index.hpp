// The index of identifiers and of the author's own entries.
//
// Names are sorted by their first character, each group of them by the second, and so on, with a
// stack of the groups that wait. The style file's collating sequence gives the order of the
// characters; case plays no part, and a name is left out where its place would depend on a
// character that the sequence lacks.

#pragma once

#include <cstddef>

namespace mavo {

// Writes the list of changed sections and the index to the current file.
void write_index();

// For the statistics: the most groups of names that have waited to be sorted at one time.
std::size_t sort_levels();

}  // namespace mavo
