/*
 * Writes the list of changed sections and then the index, with its entries in sorted order.
 * `write_index` sets the style's preamble and postamble around `out_entries`, which builds a
 * `NameSorter` from the names that have cross-references and takes them back chain by chain. The
 * sorter is a radix sort that begins with the first character and splits a group only when it
 * comes off the stack. The writing functions take the current language from `params`. The greatest
 * height of the stack stays in `most_levels`, so `sort_levels` has a figure to give only after
 * `write_index`.
 */
#include "formatter/write/index.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/allocator.hpp"
#include "core/bytes.hpp"
#include "core/input/state.hpp"
#include "core/messages.hpp"
#include "core/names.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/scoped.hpp"
#include "core/style/parameters.hpp"
#include "formatter/scan/tex_escapes.hpp"
#include "formatter/write/line_buffer.hpp"
#include "formatter/write/names.hpp"
#include "formatter/xref/records.hpp"

namespace mavo {
namespace {

std::size_t most_levels = 0;

// Delivers the names that have cross-references, in order, as chains of those that sort alike.
class NameSorter {
 public:
  // Sorts by the first character only and leaves the rest to `next_chain`. With "ab", "a" and "b",
  // the group of "b" lies below that of "a" and "ab"; the upper one is split when it is popped,
  // and the chains come out as "a", "ab", "b".
  NameSorter()
      : blink_(alloc<const NAME_ENTRY*>("n")), collate_(kEndOfName + w_style.index.collate) {
    // Bytes that the style does not list sort after its own characters, by value. The counter is
    // an int because one of a single byte would wrap at 0xFF and the loop would not end.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
      if (!is_one_of(static_cast<char>(byte), collate_)) collate_ += static_cast<char>(byte);
    }
    for (const NAME_ENTRY* name : hashed_names()) {
      if (!identifier_info(*name).xref.empty()) put_in_bucket(*name, 0);
    }
    unbucket(1);
  }

  // The head of the next chain, or null after the last.
  const NAME_ENTRY* next_chain() {
    while (!stack_.empty()) {
      const Group group = stack_.back();
      stack_.pop_back();
      // A lone name is in its place already, so its later characters are not looked at.
      if (after(*group.head) == nullptr || group.depth == kSorted) return group.head;
      split(group);
    }
    return nullptr;
  }

  const NAME_ENTRY* after(const NAME_ENTRY& name) const { return blink_[name.number]; }

 private:
  // The constructor puts it first in the collating sequence, so that a name precedes the longer
  // ones that begin with it.
  static constexpr char kEndOfName = '\0';
  static constexpr std::size_t kSorted = 255;  // The depth at which names are no longer told apart.

  // A chain of names that agree in their first `depth` characters.
  struct Group {
    const NAME_ENTRY* head;
    std::size_t depth;
  };

  // Puts the name at the front of its bucket, which overwrites its link in `blink_`. Names that
  // differ only in case meet in the same bucket at every depth and end in one chain.
  void put_in_bucket(const NAME_ENTRY& name, std::size_t depth) {
    const char c = depth < name.text.size() ? to_lower(name.text[depth]) : kEndOfName;
    blink_[name.number] = std::exchange(bucket_[c], &name);
  }

  void split(const Group& group) {
    for (const NAME_ENTRY* name = group.head; name != nullptr;) {
      // The successor is fetched before `put_in_bucket` overwrites the link; otherwise the rest of
      // the group would be lost.
      put_in_bucket(*std::exchange(name, after(*name)), group.depth);
    }
    unbucket(group.depth + 1);
  }

  // Stacks the buckets last to first, so that they come off in order.
  void unbucket(std::size_t depth) {
    for (auto c = collate_.rbegin(); c != collate_.rend(); ++c) {
      if (bucket_[*c] == nullptr) continue;
      if (stack_.size() + 1 >= row_count("s")) overflow("sort levels", "s");
      // Taking the head empties the bucket for the next split. Names in the bucket of `kEndOfName`
      // have no characters left to compare, so their group counts as sorted whatever its depth.
      stack_.push_back({std::exchange(bucket_[*c], nullptr), *c == kEndOfName ? kSorted : depth});
    }
    most_levels = std::max(most_levels, stack_.size());
  }

  CountedArray<const NAME_ENTRY*> blink_;  // For each name, the next in its chain.
  std::string collate_;
  std::array<const NAME_ENTRY*, 256> bucket_{};
  std::vector<Group> stack_;
};

// Stands for the letter of a name that is a formula.
constexpr std::string_view kNoLetter = "\1";

// The character under which a name is listed.
std::string letter_of(const NAME_ENTRY& name) {
  const std::string_view text = name.text;
  if (text.starts_with('\\') && name.cat[params.lan_no] == cat::normal &&
      params.language != Language::tex) {
    return std::string(kNoLetter);
  }
  // Takes in the bytes that continue the first character, so that a heading does not show half of
  // one.
  std::size_t length = 1;
  while (length < text.size() && continues_character(text[length])) ++length;
  return lowercase(text.substr(0, length));
}

// A `lethead_flag` of 0 gives no headings, a positive one gives capitals and a negative one small
// letters.
void out_letter_head(std::string_view letter) {
  const INDEX& style = w_style.index;
  if (style.lethead_flag == 0 || letter == kNoLetter) return;
  out_str(style.lethead_prefix);
  out_str(esc_buf(style.lethead_flag > 0 ? uppercase(letter) : letter));
  out_str(style.lethead_suffix);
}

std::string_view entry_font(const NAME_ENTRY& name) {
  const FORMAT& format = w_style.misc.format;
  switch (name.cat[params.lan_no]) {
    case cat::normal: {
      if (identifier_info(name).component) return ordinary_font(name);
      // A name that the language knows as intrinsic or as a keyword keeps that font even in TeX;
      // the other names of TeX are set as typewriter text.
      const bool has_own_font = name.intrinsic_langs.contains(params.language) ||
                                name.keyword_langs.contains(params.language);
      if (params.language == Language::tex && !has_own_font) return format.typewriter;
      return identifier_font(name);
    }
    case cat::roman: return "";
    case cat::wildcard: return format.wildcard;
    case cat::typewriter: return format.typewriter;
    default: return identifier_info(name).as_name ? identifier_font(name) : reserved_font(name);
  }
}

void out_xref(const XREF_ENTRY& xref) {
  const INDEX& style = w_style.index;
  if (xref.is_definition) out_str(style.underline_prefix);
  out_reference(xref.mod_num);
  if (xref.is_definition) out_str(style.underline_suffix);
  // The language switch of `out_entry_name` has ended by now, so this compares with the language
  // that was current before it.
  if (xref.lang == params.language) return;
  out_str(style.language_prefix);
  out_str(lang_codes[lan_num(xref.lang)]);
  out_str(style.language_suffix);
}

bool is_tex_command(const NAME_ENTRY& name) {
  if (!name.text.starts_with('\\')) return false;
  for (const XREF_ENTRY& xref : identifier_info(name).xref) {
    if (xref.lang == Language::tex) return true;
  }
  return false;
}

// A control sequence of TeX code is shown, not obeyed, whatever the language of the document.
void out_entry_name(const NAME_ENTRY& name) {
  const Category category = name.cat[params.lan_no];
  // The range test depends on the order in which the categories are declared.
  const bool is_authors_entry = category >= cat::roman && category <= cat::typewriter;
  // The fonts and the escaping below both depend on `params.language`. `params.lan_no` is not
  // switched, so the category is still looked up under the language from before.
  const Scoped language(params.language, is_tex_command(name) ? Language::tex : params.language);
  out_str(entry_font(name));
  out_name(is_authors_entry ? Spelling::as_tex : Spelling::escaped, name);
}

void out_entry(const NAME_ENTRY& name) {
  out_str(w_style.index.item_0);
  out_entry_name(name);
  std::string_view delimiter = w_style.index.delim_0;
  for (const XREF_ENTRY& xref : identifier_info(name).xref) {
    out_str(std::exchange(delimiter, w_style.index.delim_n));
    out_xref(xref);
  }
  out('.');
  fin_line();
}

void out_entries() {
  NameSorter sorter;
  std::string last_letter;
  while (const NAME_ENTRY* name = sorter.next_chain()) {
    // The head decides the letter for its whole chain. The skip goes between two groups, so the
    // first letter has none before it.
    if (std::string letter = letter_of(*name); letter != last_letter) {
      if (!last_letter.empty()) out_str(w_style.index.group_skip);
      out_letter_head(letter);
      last_letter = std::move(letter);
    }
    for (; name != nullptr; name = sorter.after(*name)) {
      if (!definition_mark(*name).never_index) out_entry(*name);
    }
  }
}

void out_changed_sections() {
  bool found = false;
  for (unsigned section = 1; section <= module_count; ++section) {
    if (!chngd_module[section]) continue;
    out_str(found ? ", " : "\\Qch ");
    out_reference(section);
    found = true;
  }
  if (!found) return;
  out('.');
  fin_line();
  // The buffer is empty now, so this adds an empty line only if the current input line is blank.
  fin_line();
}

}  // namespace

void write_index() {
  out_changed_sections();
  out_str(w_style.index.preamble);
  fin_line();
  out_entries();
  out_str(w_style.index.postamble);
  fin_line();
}

std::size_t sort_levels() { return most_levels; }

}  // namespace mavo
