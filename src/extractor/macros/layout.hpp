// An argument that runs over several lines brings their layout along: kept comments, and the marks
// that continue a line. Code has to keep them in working order; a string must not take them in.

#pragma once

#include <string>
#include <string_view>

namespace mavo {

// Whether the newline that ends `text` finishes a "//" comment or a continued line. Without it,
// the code after the argument would be lost in the comment, or follow the mark on its line.
bool needs_last_newline(std::string_view text);

// `text` without the comments that option "-v" keeps and the continuations of free-form Fortran.
std::string without_layout(std::string_view text);

}  // namespace mavo
