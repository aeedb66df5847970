// The name table: identifiers, reserved words, macro names and module names.
//
// Every name has one record, whose index is the number that tokens carry. Identifiers are found by
// hashing; module names are kept in order, so that a unique beginning finds them too. The records
// hold what both programs need; each program keeps the rest in a `PerName` table of its own.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/allocator.hpp"
#include "core/categories.hpp"
#include "core/languages.hpp"
#include "core/params.hpp"

namespace mavo {

using NameNumber = std::uint16_t;

// Called in place of writing a word such as Ratfor's "while".
using Expander = void (*)();

// What a module name remembers of the place where it first appeared.
struct MOD_INFO {
  cat::Category cat = cat::expr;  // As what the grammar takes a use of the module.
  PARAMS params;  // Its code is read with these; `params.language` is the module's language.
};

struct NAME_ENTRY {
  std::string_view text;
  NameNumber number = 0;
  NAME_ENTRY* hash_next = nullptr;

  LanguageSet seen_langs{};  // Where it was entered; `cat` is valid for these.
  LanguageSet reserved_langs{};
  LanguageSet intrinsic_langs{};
  LanguageSet keyword_langs{};
  PerLanguage<cat::Category> cat{};

  // Set by `ini_special_tokens`: where the word has an expander, and which.
  LanguageSet expandable{};
  PerLanguage<Expander>* expanders = nullptr;

  MOD_INFO* mod_info = nullptr;  // Module names only.
};

// Record 0 has no text: it stands for the unnamed module, and for no name at all.
inline Table<NAME_ENTRY> name_dir;

// A program's own fields for each name. Make it a global: it has room for every possible name, and
// costs nothing until it is touched if `T` starts out as all zeros.
template <class T>
class PerName {
 public:
  T& operator[](NameNumber number) { return fields_[number]; }
  T& operator[](const NAME_ENTRY& name) { return fields_[name.number]; }

 private:
  std::array<T, kNumberLimit> fields_{};
};

// Makes the table, once its sizes are known.
void ini_names();

// Finds or enters an identifier, and marks it as seen in the current language with `category`
// unless it has been seen there before. The hook `names_match` may ask for a second record with
// the same text.
NAME_ENTRY& id_lookup(std::string_view text, cat::Category category = cat::normal);

// The name that `id_lookup` would find for a word of the code, or null; nothing is entered.
const NAME_ENTRY* find_name(std::string_view text);

// The same for one of the programs' own words. Its text is not copied, so the smallest table of
// characters is still all the document's.
NAME_ENTRY& enter_word(std::string_view literal, cat::Category category = cat::normal);

// Every identifier, in groups that a hash of their texts decides; in each the newest comes first.
std::vector<NAME_ENTRY*> hashed_names();

// Finds or enters a module name. Reports and returns null when it begins, or begins with, another.
NAME_ENTRY* mod_lookup(std::string_view text);

// The module name that begins with `prefix`. Reports it when there are several, or none (null).
NAME_ENTRY* prefix_lookup(std::string_view prefix);

// Every module name, in the order of its bytes.
std::vector<NAME_ENTRY*> module_names();

// The table of the names' characters, for the statistics.
const Table<char>& name_bytes();

// Prints a name on the console.
void prn_id(const NAME_ENTRY& name);

}  // namespace mavo
