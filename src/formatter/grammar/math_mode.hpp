// Appending to a translation while keeping TeX's math mode right.
//
// Whoever builds a translation says what comes next; a dollar sign goes in wherever that needs the
// other mode than what came before.

#pragma once

#include "formatter/scraps.hpp"

namespace mavo {

// Appends a token. A blank and the layout tokens stand outside math mode, all others inside it.
// Braces come in pairs, and are left out if what is between them does not stay in math mode.
void b_app(Token token);

// Appends a reference to a scrap's translation.
void b_app1(const Scrap& scrap);

// Returns the modes at the two ends of what has been appended, and starts afresh.
Mathness take_mathness();

}  // namespace mavo
