// What every document starts with. The hooks `predefine_macros` and `ini_tokens` are here too.

#pragma once

#include <array>

#include "core/languages.hpp"
#include "core/names.hpp"

namespace mavo {

// Makes "$UNROLL" and "_UNROLL" keywords of a language.
void ini_univ_tokens(Language language);

// The numbers of these two.
inline std::array<NameNumber, 2> id_unroll{};

inline bool is_unroll(NameNumber name) { return name == id_unroll[0] || name == id_unroll[1]; }

}  // namespace mavo
