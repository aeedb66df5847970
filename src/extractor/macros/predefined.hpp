// The predefined macros. They are written in the macro language itself and queued ahead of the
// "-m" options, so pass one reads them like any other definitions and a document may replace them.
// The hooks `predefine_macros` and `ini_tokens` are defined here too.

#pragma once

#include <array>
#include <cstddef>

#include "core/languages.hpp"
#include "core/names.hpp"

namespace mavo {

// How many bytes of `saved_macros` they take up; the options' definitions follow.
inline std::size_t predefined_length = 0;

// Makes "$UNROLL" and "_UNROLL" keywords of a language.
void ini_univ_tokens(Language language);

// The numbers of these two.
inline std::array<NameNumber, 2> id_unroll{};

inline bool is_unroll(NameNumber name) { return name == id_unroll[0] || name == id_unroll[1]; }

}  // namespace mavo
