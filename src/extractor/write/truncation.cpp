/*
 * Shortens identifiers and reports those that end up alike. truncate_identifiers first indexes the
 * spellings in use, then offers each name to trunc_id in every language, which files it in groups
 * and points truncated_spelling at the group's key. Only when all names are done does not_unique
 * read the groups, one language at a time. Exemptions have to be made before the run.
 */
#include "extractor/write/truncation.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/bytes.hpp"
#include "core/console.hpp"
#include "core/messages.hpp"
#include "core/options/requests.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/token_store.hpp"

namespace mavo {
namespace {

// An identifier's membership of a group.
struct TRUNC_LINK {
  // A view of the name's own text, not a copy.
  std::string_view full_spelling;
  Language lang;
};
using TRUNC_GROUP = std::vector<TRUNC_LINK>;

// Names keep pointers to these keys, so entries must not be erased while the pointers are in use;
// inserting others does not move them. The map's order also sorts the report.
std::map<std::string, TRUNC_GROUP> groups;  // By their spelling.
constinit PerName<bool> exempt;

// The names that could clash with a truncated one, by their spelling.
using Spellings = std::unordered_map<std::string_view, const NAME_ENTRY*>;

bool is_written_by_name(const NAME_ENTRY& name) {
  return name.mod_info == nullptr && mac_lookup(name.number) == nullptr;
}

bool may_truncate(const NAME_ENTRY& name, Language language) {
  return name.seen_langs.contains(language) && !name.reserved_langs.contains(language) &&
         !name.intrinsic_langs.contains(language) && !name.keyword_langs.contains(language) &&
         !name.expandable.contains(language) && meaning(name.number).kind == NameKind::plain &&
         !exempt[name] && truncated_spelling[name] == nullptr;
}

// Filtered characters do not count towards the length. With '_' filtered and a maximum of 6,
// "my_long_name" becomes "mylong".
std::string shortened(std::string_view spelling, std::size_t language) {
  std::string result;
  for (const char c : spelling) {
    if (result.size() == truncation.tr_max[language]) break;
    if (!is_one_of(c, truncation.filter_char[language])) result += c;
  }
  return result;
}

// Whether the name has been truncated.
bool trunc_id(const NAME_ENTRY& name, Language language, const Spellings& spellings) {
  if (truncation.tr_max[lan_num(language)] == 0 || !may_truncate(name, language)) return false;
  const std::string spelling = shortened(name.text, lan_num(language));
  // Characters are only ever dropped, so an equal length means an unchanged name.
  if (spelling.size() == name.text.size()) return false;

  const auto [group, is_new] = groups.try_emplace(spelling);
  const auto join = [&joined = *group, language](const NAME_ENTRY& member) {
    joined.second.push_back({member.text, language});
    truncated_spelling[member] = &joined.first;
  };
  join(name);

  // A name that had this spelling all along belongs in the report too.
  if (const auto twin = spellings.find(spelling); is_new && twin != spellings.end()) {
    const NAME_ENTRY& other = *twin->second;
    const bool meet = (other.seen_langs.bits() & name.seen_langs.bits()) != 0;
    // The twin's truncated spelling is its own, which also keeps may_truncate from shortening it
    // later. It is not counted as a truncation.
    if (meet && truncated_spelling[other] == nullptr) join(other);
  }
  return true;
}

std::vector<std::string_view> members_in(const TRUNC_GROUP& group, Language language) {
  std::vector<std::string_view> members;
  for (const TRUNC_LINK& link : group)
    if (link.lang == language) members.push_back(link.full_spelling);
  std::ranges::sort(members);
  return members;
}

// Lists the clashes of one language; false if it has none.
bool see_dups(Language language) {
  const std::size_t index = lan_num(language);
  const std::size_t length = truncation.tr_max[index];
  bool found = false;
  for (const auto& [spelling, group] : groups) {
    const std::vector<std::string_view> members = members_in(group, language);
    if (members.size() < 2) continue;

    if (!found) {
      print("\n\n%c! Non-unique %s variables (filtered with {%s}, truncated to length %u):",
            beep(1), languages[index], truncation.filter_char[index], length);
    }
    found = true;
    // The padding cannot wrap below zero: members of this language were filed under a spelling cut
    // to this language's length.
    print("\n %s%s <=", spelling, std::string(length - spelling.size(), ' '));
    for (const std::string_view member : members) print(" %s", member);
  }
  return found;
}

void not_unique() {
  // see_dups prints as it goes, so every language must be visited; a search that stopped at the
  // first clash would lose the other reports.
  if (std::ranges::count_if(kLanguages, see_dups) > 0) print_char('\n');
}

}  // namespace

void exempt_from_truncation(NameNumber name) { exempt[name] = true; }

void truncate_identifiers() {
  if (!params.truncating) return;
  print("\nTruncating %u identifiers...", name_dir.size());

  // This must be complete before the first truncation, since a twin may come later in name_dir
  // than the name that is shortened to its spelling.
  Spellings spellings;
  for (const NAME_ENTRY& name : name_dir)
    if (is_written_by_name(name)) spellings.emplace(name.text, &name);

  std::size_t count = 0;
  for (const NAME_ENTRY& name : name_dir) {
    if (!is_written_by_name(name)) continue;
    for (const Language language : kLanguages)
      if (trunc_id(name, language, spellings)) ++count;
  }
  print("\n%u truncation(s) performed.", count);
  not_unique();
}

}  // namespace mavo
