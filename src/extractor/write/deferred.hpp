// A macro defined inside code takes effect when the output passes the place of its definition.

#pragma once

#include "core/names.hpp"

namespace mavo {

// Whether the name is the place holder of such a definition; if so, that is now the current one.
bool is_deferred(NameNumber name);

}  // namespace mavo
