// A macro defined inside code takes effect when the output passes the place of its definition.
//
// Each time that happens the definition is copied afresh, with every "#!NAME" in it replaced by
// what NAME stands for at that moment. So a definition can build on the one that it replaces.

#pragma once

#include "core/names.hpp"

namespace mavo {

// Whether the name is the place holder of such a definition; if so, that is now the current one.
bool is_deferred(NameNumber name);

}  // namespace mavo
