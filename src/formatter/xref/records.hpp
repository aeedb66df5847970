// What the formatter remembers about a name: the sections that use and define it, and how it is to
// be typeset.
//
// A name has at most one cross-reference for each section, and its list is always in section order,
// which is the order in which footnotes and the index print it.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/languages.hpp"
#include "core/names.hpp"
#include "formatter/scan/marks.hpp"

namespace mavo {

// One section in which a name occurs.
struct XREF_ENTRY {
  std::uint16_t mod_num = 0;  // The section's number.
  bool is_definition = false;
  Language lang{};  // Of the first occurrence there.
  XREF_ENTRY* next = nullptr;
};

// The cross-references of one name, by increasing section number.
class XrefList {
 public:
  // Just enough of an iterator for a range-based for.
  struct Iterator {
    const XREF_ENTRY* entry;
    const XREF_ENTRY& operator*() const { return *entry; }
    void operator++() { entry = entry->next; }
    bool operator==(const Iterator&) const = default;
  };

  [[nodiscard]] Iterator begin() const { return {first_}; }
  [[nodiscard]] static Iterator end() { return {nullptr}; }
  [[nodiscard]] bool empty() const { return first_ == nullptr; }
  [[nodiscard]] const XREF_ENTRY& front() const { return *first_; }

  // The section numbers alone.
  [[nodiscard]] std::vector<unsigned> sections() const;

  // Record an occurrence in the current section and language. A definition outranks a use.
  void add_use();
  void add_definition();

  // Turns every use recorded so far into a definition.
  void define_all();

 private:
  XREF_ENTRY& current_entry();

  XREF_ENTRY* first_ = nullptr;
  XREF_ENTRY* latest_ = nullptr;         // Where the last search ended: a pass only moves forward.
  XREF_ENTRY* defined_up_to_ = nullptr;  // Where `define_all` ended.
};

// What is known about a name's definition in one language.
struct DefinitionMark {
  std::uint16_t defd_module = 0;  // The section marked as defining it, or 0.
  DefinitionKind kind = DefinitionKind::none;
  bool never_index = false;  // @-
  // What a typedef made this name the name of.
  const NAME_ENTRY* renamed = nullptr;
};

// The TeX text that "@w" or "@W" gives an identifier.
struct Replacement {
  std::string text;
  bool bracketed = false;  // "@w": set inside the identifier macro
};

// The formatter's own fields of an identifier or index entry.
struct IdentifierInfo {
  XrefList xref;
  PerLanguage<DefinitionMark> defd;
  bool all_caps = false;   // The name has no lower-case letter.
  bool as_name = false;    // Indexed where it is no reserved word: declared, or a component.
  bool component = false;  // Indexed as the name of a component, which has no font of its own.
  std::optional<Replacement> wv_macro;
};

// The formatter's own fields of a module name.
struct ModuleXrefs {
  XrefList definitions;
  XrefList uses;
};

// Allocates the cross-reference table.
void alloc_xrefs();

// Prints the cross-reference table's line of the statistics.
void see_xref_statistics();

// The formatter's fields of `name`.
IdentifierInfo& identifier_info(const NAME_ENTRY& name);
ModuleXrefs& module_xrefs(const NAME_ENTRY& name);

// The definition mark of `name` in the current language.
DefinitionMark& definition_mark(const NAME_ENTRY& name);

}  // namespace mavo
