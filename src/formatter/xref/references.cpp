/*
 * Decides whether an occurrence of a name gets a cross-reference, and applies the marks that wait
 * in `next_name`. Nearly everything passes through new_xref, which checks whether indexing is on,
 * applies the definition mark, filters out reserved and one-letter names, records the entry and
 * last of all may turn the name into a type. A step that returns early leaves the later marks
 * waiting, so the order of the steps settles which name a mark reaches.
 */
#include "formatter/xref/references.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/aux_file.hpp"
#include "core/input/state.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/program.hpp"
#include "core/style/parameters.hpp"
#include "formatter/scan/marks.hpp"
#include "formatter/scan/muting.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/xref/records.hpp"

namespace mavo {
namespace {

bool is_indexed_here() {
  return (output_on || params.index_skipped) && !params.in_format &&
         (!unnamed_section || params.index_unnamed);
}

// In "@[static int f(void)" the mark is meant for f: it passes over the language's own words.
bool takes_definition_mark(const NAME_ENTRY& name) {
  return the_part == SectionPart::definition ||
         !(is_reserved_word(name) || name.intrinsic_langs.contains(params.language) ||
           name.keyword_langs.contains(params.language));
}

void apply_definition_mark(const NAME_ENTRY& name) {
  DefinitionMark& mark = definition_mark(name);
  if (next_name.defd_switch && takes_definition_mark(name)) {
    // A second mark in the same section passes silently. One from another section is reported, and
    // the newer section then takes the mark over.
    if (mark.defd_module != 0 && mark.defd_module != module_count) {
      err0_print(Origin::mavodoc,
                 "Identifier in %s was already explicitly or implicitly marked via @[ as defined "
                 "in %s",
                 mod_trans("module", module_count), mod_trans("module", mark.defd_module));
    }
    mark.defd_module = static_cast<std::uint16_t>(module_count);
    next_name.defd_switch = false;
  }
  if (next_name.defd_type != DefinitionKind::none) {
    mark.kind = std::exchange(next_name.defd_type, DefinitionKind::none);
  }
}

void make_type(NAME_ENTRY& name) {
  name.cat[params.lan_no] = cat::int_like;
  name.reserved_langs.add(params.language);
  name.seen_langs.add(params.language);
  name.intrinsic_langs.remove(params.language);
  name.keyword_langs.remove(params.language);
  identifier_info(name).xref.define_all();
}

Category category_of(Code token) {
  switch (token) {
    case code::xref_roman: return cat::roman;
    case code::xref_wildcard: return cat::wildcard;
    case code::xref_typewriter: return cat::typewriter;
    default: return cat::normal;
  }
}

}  // namespace

// Relies on the order of the categories, where all above typewriter count as reserved. The
// category is that of the current language, so a word can be reserved in one language and plain in
// another.
bool is_reserved_word(const NAME_ENTRY& name) { return name.cat[params.lan_no] > cat::typewriter; }

void new_xref(NAME_ENTRY& name) {
  // With indexing off, the name is flagged for the current language. If resume_indexing turns the
  // flag on again, this same occurrence still goes through the steps below.
  if (!index_flag) {
    definition_mark(name).never_index = true;
    resume_indexing();
    if (!index_flag) return;
  }
  if (!is_indexed_here()) return;
  resume_indexing();
  // Comes before the filters, so a one-letter name can be marked as defined even when it gets no
  // entry.
  apply_definition_mark(name);

  const bool is_definition = std::exchange(next_name.xref_switch, false);
  // A plain `i` is dropped here, with index_short set it is recorded as a use, and with
  // xref_switch set it is recorded as a definition.
  const bool is_too_short = name.text.size() == 1 && !next_name.index_short;
  const bool is_keyword = is_reserved_word(name) && name_role == NameRole::as_spelt;
  if (!is_definition && (is_keyword || is_too_short)) return;
  next_name.index_short = false;
  if (params.no_xref) return;

  if (references_wanted) {
    if (name_role != NameRole::as_spelt) identifier_info(name).as_name = true;
    if (name_role == NameRole::component) identifier_info(name).component = true;
    XrefList& list = identifier_info(name).xref;
    if (is_definition) {
      list.add_definition();
    } else {
      list.add_use();
    }
  }
  // Follows the recording, so that define_all in make_type also covers the entry just added.
  if (std::exchange(next_name.typd_switch, false)) make_type(name);
}

NAME_ENTRY& xref_token(Code token) {
  NAME_ENTRY& name = id_lookup(id_text, category_of(token));
  // An empty text gets no cross-reference, but the caller still receives its entry.
  if (!name.text.empty()) new_xref(name);
  return name;
}

void xref_type_name(NAME_ENTRY& name) {
  next_name.defd_switch = w_style.misc.mark.typedef_name != 0;
  next_name.defd_type = DefinitionKind::typedef_name;
  next_name.typd_switch = true;
  force_indexing();
  new_xref(name);
  // new_xref can return before it reaches make_type; a switch left on would make a type of some
  // later name.
  next_name.typd_switch = false;
}

void xref_module_use() {
  if (cur_module != nullptr) module_xrefs(*cur_module).uses.add_use();
}

void mod_check() {
  const auto warn_of = [](std::string_view defect, const NAME_ENTRY& name) {
    std::string text(name.text);
    std::ranges::replace(text, kTypedSemicolon, ';');
    warn("\n! Never %s: <%s>", defect, text);
  };
  for (const NAME_ENTRY* name : module_names()) {
    if (module_xrefs(*name).definitions.empty()) warn_of("defined", *name);
    if (module_xrefs(*name).uses.empty()) warn_of("used", *name);
  }
}

}  // namespace mavo
