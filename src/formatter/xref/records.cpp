/*
 * Holds the cross-references of identifiers and modules, with the entries of all lists in one
 * shared table. Uses and definitions both go through current_entry, which finds or inserts the
 * entry for `module_count`.
 */
#include "formatter/xref/records.hpp"

#include "core/allocator.hpp"
#include "core/params.hpp"
#include "core/program.hpp"

namespace mavo {
namespace {

Table<XREF_ENTRY> xmem;
PerName<IdentifierInfo> identifiers;
PerName<ModuleXrefs> modules;

}  // namespace

XREF_ENTRY& XrefList::current_entry() {
  if (latest_ != nullptr && latest_->mod_num > module_count) latest_ = nullptr;  // A new pass.
  // `link` is the pointer that an insertion must change, so the head of the list needs no case of
  // its own. With entries 3 and 7 and section 5, the walk stops at the link out of 3, and the new
  // entry points on to 7.
  XREF_ENTRY** link = latest_ != nullptr ? &latest_->next : &first_;
  while (*link != nullptr && (*link)->mod_num <= module_count) {
    latest_ = *link;
    link = &latest_->next;
  }
  if (latest_ == nullptr || latest_->mod_num != module_count) {
    const auto section = static_cast<std::uint16_t>(module_count);
    latest_ = &xmem.append({.mod_num = section, .lang = params.language, .next = *link});
    *link = latest_;
  }
  return *latest_;
}

std::vector<unsigned> XrefList::sections() const {
  std::vector<unsigned> numbers;
  for (const XREF_ENTRY& entry : *this) numbers.push_back(entry.mod_num);
  return numbers;
}

void XrefList::add_use() { current_entry(); }

void XrefList::add_definition() { current_entry().is_definition = true; }

void XrefList::define_all() {
  // A repeated call goes on from the last entry it marked instead of walking the list again.
  XREF_ENTRY* const start = defined_up_to_ != nullptr ? defined_up_to_ : first_;
  for (XREF_ENTRY* entry = start; entry != nullptr; entry = entry->next) {
    entry->is_definition = true;
    defined_up_to_ = entry;
  }
}

void alloc_xrefs() { xmem = Table<XREF_ENTRY>("cross-references", "r"); }

void see_xref_statistics() { xmem.print_statistics("cross-references", ","); }

IdentifierInfo& identifier_info(const NAME_ENTRY& name) { return identifiers[name]; }

ModuleXrefs& module_xrefs(const NAME_ENTRY& name) { return modules[name]; }

DefinitionMark& definition_mark(const NAME_ENTRY& name) {
  return identifiers[name].defd[params.lan_no];
}

}  // namespace mavo
