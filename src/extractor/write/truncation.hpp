// Option "-t" shortens identifiers for compilers that cannot take long ones.
//
// The identifiers that come to share one spelling form a group. A group with several members in one
// language is a clash, which only the author can mend, so it is reported. An identifier is
// truncated for the first language that shortens it, and then has that spelling in all of them.

#pragma once

#include "core/names.hpp"

namespace mavo {

// Spares a keyword of the output that is not among its language's reserved words.
void exempt_from_truncation(NameNumber name);

// Truncates all identifiers and reports those that can no longer be told apart.
void truncate_identifiers();

}  // namespace mavo
