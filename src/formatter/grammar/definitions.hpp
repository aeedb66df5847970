// Definitions that the grammar finds.
//
// The first pass sees only that a name occurs in a section. That it is defined there (as a
// function, a variable, a label or a type) shows when a rule matches, and the rule says so through
// these.

#pragma once

#include "core/names.hpp"
#include "formatter/scraps.hpp"

namespace mavo::grammar {

// The first identifier in a text and the texts it refers to; null if none comes before a '('.
NAME_ENTRY* first_id(Text text);

// Makes the name's index entry for this section a definition.
void underline_xref(const NAME_ENTRY& name);

// Does that for the identifier that a scrap begins with and returns it; null if there is none.
NAME_ENTRY* make_underlined(const Scrap& scrap);

// Notes that this section defines a function, and warns if another one has. Null is no function.
void defined_at(const NAME_ENTRY* name);

// Makes the first identifier of a scrap of the working sequence a type word of the current
// language, from that scrap on to the end of the run.
void make_reserved(const Scrap& scrap);

// For a scrap that names a new type.
inline void define_type(const Scrap& scrap) {
  make_underlined(scrap);
  make_reserved(scrap);
}

}  // namespace mavo::grammar
