// Unrolled loops inside an expansion.
//
// "$UNROLL(k, first, last, step) {body}" is carried out by the output, after the expansion that
// holds it has ended, and only then has k a value. A body in which some macro needs that value is
// therefore left as it was written.

#pragma once

#include <optional>
#include <string_view>

#include "core/names.hpp"

namespace mavo {

// Removes the head of a loop from the front of `text`, if it is there, and returns its variable.
std::optional<NameNumber> take_loop_head(std::string_view& text);

// Removes the body of a loop from the front of `text`, if it has to wait for `variable`.
bool take_waiting_body(std::string_view& text, NameNumber variable);

}  // namespace mavo
