/*
 * Keeps identifiers and module names as records in one directory, `name_dir`, but finds them by
 * separate routes. Identifiers hang on the chains of `hash`; a module name is on a chain of
 * `module_hash` for exact matches and in the ordered map `modules` for matches by beginning.
 * `id_lookup`, `enter_word` and `mod_lookup` append a record when they find none, and link it in.
 * `ini_names` has to run before them, since it makes the tables that they append to.
 */
#include "core/names.hpp"

#include <algorithm>
#include <map>
#include <memory_resource>

#include "core/console.hpp"
#include "core/hooks.hpp"
#include "core/messages.hpp"
#include "core/program.hpp"

namespace mavo {
namespace {

// A prime, and enough to keep the chains short when the table is full.
constexpr std::size_t kChains = 8191;

// The index lists names that differ only in case in the order of `hashed_names`, so this number and
// `group_of` both show in the output.
constexpr std::size_t kGroups = 353;

Table<char> byte_mem;
std::array<NAME_ENTRY*, kChains> hash{};
std::array<NAME_ENTRY*, kChains> module_hash{};

// No module name begins with another. So the names that a text begins, or begins with, are its
// neighbours in this order. The nodes lie close together, for the sake of the processor's cache.
std::pmr::monotonic_buffer_resource module_nodes;
// The keys are views of the records' own texts. `module_nodes` is declared first, so it is
// destroyed after the map that returns its nodes to it.
std::pmr::map<std::string_view, NAME_ENTRY*> modules(&module_nodes);
using ModulePosition = decltype(modules)::iterator;
std::vector<CountedArray<MOD_INFO>> mod_infos;

std::size_t chain_of(std::string_view text) {
  std::size_t h = 0;
  for (char c : text) h = 31 * h + c;
  return h % kChains;
}

std::size_t group_of(const NAME_ENTRY* name) {
  std::size_t h = 0;
  // The order of the letters counts: "ab" gives 2 * 97 + 98 = 292, "ba" gives 293. With a third
  // letter, "abc" gives 2 * 292 + 99 = 683, reduced to 330.
  for (char c : name->text) h = (2 * h + c) % kGroups;
  return h;
}

std::string_view stored(std::string_view text) {
  const std::span<char> copy = byte_mem.append(std::span(text));
  return {copy.data(), copy.size()};
}

NAME_ENTRY& new_name(std::string_view lasting_text) {
  // The size before the append becomes the number, so a record's number is also its index.
  return name_dir.append(
      {.text = lasting_text, .number = static_cast<NameNumber>(name_dir.size())});
}

NAME_ENTRY* find_identifier(std::string_view text, cat::Category category) {
  for (NAME_ENTRY* name = hash[chain_of(text)]; name; name = name->hash_next) {
    if (name->text == text && names_match(*name, category)) return name;
  }
  return nullptr;
}

NAME_ENTRY& new_identifier(std::string_view lasting_text, cat::Category category) {
  NAME_ENTRY& name = new_name(lasting_text);
  // The new record becomes the head of its chain, so of two with the same text the newer is tried
  // first.
  name.hash_next = std::exchange(hash[chain_of(name.text)], &name);
  if (in_formatter()) ini_p(name, category);
  return name;
}

NAME_ENTRY& mark_seen(NAME_ENTRY& name, cat::Category category) {
  // The first category given in a language stays: a later call with another one changes nothing.
  if (!name.seen_langs.contains(params.language)) {
    name.seen_langs.add(params.language);
    name.cat[params.lan_no] = category;
  }
  return name;
}

NAME_ENTRY& install_node(ModulePosition before, std::string_view text) {
  NAME_ENTRY& name = new_name(stored(text));
  name.seen_langs.add(params.language);
  name.mod_info = mod_infos.emplace_back("mod_info", 1).data();
  name.mod_info->params = params;
  name.hash_next = std::exchange(module_hash[chain_of(text)], &name);
  // The key must be `name.text`, the stored copy, because `text` belongs to the caller and may not
  // last.
  modules.emplace_hint(before, name.text, &name);
  ini_node(name);
  return name;
}

bool begins_with(ModulePosition position, std::string_view prefix) {
  return position != modules.end() && position->first.starts_with(prefix);
}

// Whether the name before `position` is a beginning of `text`.
bool extends_previous(ModulePosition position, std::string_view text) {
  // One neighbour is enough. A name sorted between a beginning and `text` would itself start with
  // that beginning, which the rule for `modules` forbids.
  return position != modules.begin() && text.starts_with(std::prev(position)->first);
}

}  // namespace

void ini_names() {
  byte_mem = Table<char>("bytes", "b");
  name_dir = Table<NAME_ENTRY>("names", "n");
  new_name("");
}

NAME_ENTRY& id_lookup(std::string_view text, cat::Category category) {
  NAME_ENTRY* const known = find_identifier(text, category);
  // The characters are stored only when a new record is needed, so repeated lookups take no more
  // room.
  return mark_seen(known ? *known : new_identifier(stored(text), category), category);
}

const NAME_ENTRY* find_name(std::string_view text) { return find_identifier(text, cat::normal); }

// The record keeps a view of `literal`, so the characters have to outlive the table.
NAME_ENTRY& enter_word(std::string_view literal, cat::Category category) {
  NAME_ENTRY* const known = find_identifier(literal, category);
  return mark_seen(known ? *known : new_identifier(literal, category), category);
}

std::vector<NAME_ENTRY*> hashed_names() {
  std::array<std::vector<NAME_ENTRY*>, kGroups> groups;
  for (NAME_ENTRY* head : hash) {
    for (NAME_ENTRY* name = head; name; name = name->hash_next)
      groups[group_of(name)].push_back(name);
  }
  std::vector<NAME_ENTRY*> names;
  for (std::vector<NAME_ENTRY*>& group : groups) {
    std::ranges::sort(group, std::greater(), &NAME_ENTRY::number);
    names.insert(names.end(), group.begin(), group.end());
  }
  return names;
}

NAME_ENTRY* mod_lookup(std::string_view text) {
  for (NAME_ENTRY* name = module_hash[chain_of(text)]; name; name = name->hash_next) {
    if (name->text == text) return name;
  }
  // An exact match has to be ruled out before this, since a name also begins with itself. With
  // "Read input" known, both "Read" and "Read input file" are refused.
  const ModulePosition next = modules.lower_bound(text);
  if (begins_with(next, text) || extends_previous(next, text)) {
    err0_print(Origin::common, "Incompatible section names");
    return nullptr;
  }
  return &install_node(next, text);
}

NAME_ENTRY* prefix_lookup(std::string_view prefix) {
  const ModulePosition next = modules.lower_bound(prefix);
  if (begins_with(next, prefix)) {
    // Names with the same beginning lie together, so one look further tells whether the match is
    // unique. If it is not, the first is still returned.
    if (begins_with(std::next(next), prefix)) err0_print(Origin::common, "Ambiguous prefix");
    return next->second;
  }
  // A text that runs on past a known name finds it too, as "Read input file" finds "Read input".
  if (extends_previous(next, prefix)) return std::prev(next)->second;
  err0_print(Origin::common, "Name does not match");
  return nullptr;
}

std::vector<NAME_ENTRY*> module_names() {
  std::vector<NAME_ENTRY*> names;
  for (const auto& [text, name] : modules) names.push_back(name);
  return names;
}

const Table<char>& name_bytes() { return byte_mem; }

void prn_id(const NAME_ENTRY& name) { print_text(name.text); }

}  // namespace mavo
