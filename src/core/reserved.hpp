// The words that each language brings along, and the words that the programs look out for.

#pragma once

#include <span>
#include <string_view>

#include "core/languages.hpp"
#include "core/names.hpp"
#include "core/options/requests.hpp"

namespace mavo {

// Completes a change of language: enters its words, freezes the flags that depend on it and, in the
// extractor, turns to its output file.
void fin_language();

// The limbo, begun in `before_limbo`, has been read: its language is completed, and the settings
// that it made become those with which every section begins.
void end_limbo(Language before_limbo);

// Enters a language's reserved words, intrinsic functions and keywords, unless that has been done.
void ini_reserved(Language language);

// A word that calls `expander` in place of being written. `id`, unless null, receives its number.
struct SpecialToken {
  std::string_view name;
  Expander expander;
  NameNumber* id = nullptr;
};
void ini_special_tokens(Language language, std::span<const SpecialToken> tokens);

// A word that a program writes of its own accord, in lower case under option "-U".
struct OutputToken {
  std::string_view name;
  NameNumber* id;
};
void ini_out_tokens(std::span<const OutputToken> tokens);

// The number of "defined", once some language has been set up.
inline NameNumber id_defined = 0;

// Option "-D": enters the words of all languages, and lists those that were asked for.
void see_reserved(const ReservedRequest& request);

}  // namespace mavo
