// Commands such as "@_" and "@d" say something about the identifier that follows them. What they
// say waits here until that identifier is cross-referenced.

#pragma once

#include <cstdint>

#include "core/language_switch.hpp"
#include "core/params.hpp"

namespace mavo {

// How a name came to be marked as defined. The numbers are written into the TeX file.
enum class DefinitionKind : std::uint8_t {
  none,
  generic_name,  // @[
  function,
  DUV_macro,      // @m
  outer_macro,    // @d
  explicit_type,  // @]
  typedef_name,
};

struct PendingMarks {
  bool xref_switch = false;  // Its reference is a definition.
  bool defd_switch = false;  // Wherever it appears, it shows the number of this section.
  bool typd_switch = false;  // It becomes the name of a type.
  bool index_short = false;  // It is indexed even if it has only one character.
  DefinitionKind defd_type = DefinitionKind::none;
};

inline PendingMarks next_name;

// The next identifier is indexed, however short it is and whatever "@-" has said.
inline void force_indexing() { index_flag = next_name.index_short = true; }

// Identifiers are indexed again, unless the language has none.
inline void resume_indexing() { index_flag = params.language != Language::verbatim; }

}  // namespace mavo
