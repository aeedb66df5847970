// Option "-t" shortens identifiers for compilers that cannot take long ones.

#pragma once

#include <string>
#include <string_view>

#include "core/names.hpp"

namespace mavo {

// Spares a keyword of the output that is not among its language's reserved words.
void exempt_from_truncation(NameNumber name);

// Truncates all identifiers and reports those that can no longer be told apart.
void truncate_identifiers();

// The spelling that the name has in the output.
std::string_view output_spelling(NameNumber name);

// The name for a message: the start of its full spelling, or "???" if there is no such name.
std::string name_of(NameNumber name);

}  // namespace mavo
