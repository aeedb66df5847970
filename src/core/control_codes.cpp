/*
 * Keeps two parallel tables indexed by the character after '@': its control code, and the name
 * under which that code was entered. zero_ccodes fills both and so comes before any ini_ccode,
 * which enters one code under its letters. reassign changes codes but leaves the names alone, and
 * prn_codes lists the result, so it has to run once the table is filled.
 */
#include "core/control_codes.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/bytes.hpp"
#include "core/console.hpp"
#include "core/hooks.hpp"
#include "core/messages.hpp"
#include "core/options/requests.hpp"
#include "core/style/parameters.hpp"
#include "core/style/position.hpp"

namespace mavo {
namespace {

// The name of each character's code, for the listing.
std::array<std::string_view, 256> cname;

// The codes whose style keyword is not their name.
struct OtherKeyword {
  std::string_view name;
  std::string_view keyword;
};

constexpr OtherKeyword kOtherKeywords[] = {
    {"formatt", "format"},         {"Compiler_Directive", "compiler_directive"},
    {"begin_zundo", "begin_zndo"}, {"implicit_reserved", "explicit_reserved"},
    {"line_break", "force_line"},
};

// Gives an empty CODES when the style table has no row for the keyword, which is how ini_ccode
// knows to take its defaults.
CODES style_letters(std::string_view name) {
  for (const OtherKeyword& other : kOtherKeywords) {
    if (other.name == name) name = other.keyword;
  }
  const auto row = c_style.find(name);
  return row == c_style.end() ? CODES() : row->second;
}

// Three kinds of request: "**" gives every ASCII character, an empty one gives the characters that
// have a code, and any other is itself the list, so "ab" shows 'a' and 'b' whether or not they are
// assigned.
std::string characters_to_list(std::string_view request) {
  const bool all = request == "**";
  if (!all && !request.empty()) return std::string(request);

  std::string characters;
  for (char c = 0; is_ascii(c); ++c) {
    if (all || ccode[c] != kNoControlCode) characters += c;
  }
  return characters;
}

// What the code of `c` begins, if anything.
std::string_view mark_of(char c) {
  const char code = ccode[c];
  if (code == kNoControlCode) return "   ";
  // A code that passes a higher threshold passes the lower ones too, so the tests must run from
  // the highest down. The thresholds are read from the table itself, from whatever '*', 'a' and
  // 'f' mean at the moment.
  if (code >= ccode['*']) return "[S]";
  if (code >= ccode['a']) return "[C]";
  if (code >= ccode['f']) return "[D]";
  return "   ";
}

std::string_view listed_name(char c) {
  switch (c) {
    case '>': return "(end of module name)";
    case '/': return "(verbatim comment)";
    case '@': return "(literal '@')";
    default: return cname[c];
  }
}

std::string listing_entry(char c) {
  if (!is_printable(c)) return nsprintf(" @'0x%02x' --- %s", c, listed_name(c));
  return nsprintf("  %s @%c --- %s", mark_of(c), c, listed_name(c));
}

}  // namespace

void zero_ccodes() {
  ccode.fill(kNoControlCode);
  cname.fill("?");
  for (char c : {'@', '{', '}'}) ccode[c] = c;
  ccode['>'] = 0;
}

void ini_ccode(std::string_view name, std::string_view default_letters, char code) {
  if (code == kNoControlCode) return;
  const CODES chosen = style_letters(name);
  const std::string_view letters = code != 0 && chosen ? *chosen : default_letters;

  bool conflict = false;
  for (char letter : letters) {
    if (!is_ascii(letter)) continue;
    // A letter counts as taken only when the style input chose it; a default letter simply
    // replaces the code that is there.
    if (chosen && ccode[letter] != kNoControlCode) {
      print("! ccode['%c'] already filled with \"%s\"; not filled with \"%s\" = \"%s\".\n", letter,
            ccode_name(ccode[letter]), name, ccode_name(code));
      conflict = true;
    }
    ccode[letter] = code;
    cname[letter] = name;
  }
  // Waiting until the loop is over lets every conflict of this code be printed before the run
  // ends.
  if (conflict) {
    fatal(Origin::style, "!! Invalid control code mapping; check the style file ",
          style_position.file_name);
  }
}

void reassign(char old_code, char new_code) { std::ranges::replace(ccode, old_code, new_code); }

// The left column is in the order of the characters, the right one in that of the codes' names.
void prn_codes() {
  if (!listings.at_codes) return;
  const std::string by_character = characters_to_list(*listings.at_codes);
  std::string by_name = by_character;
  // A stable sort keeps characters of the same name, such as all those still named "?", in the
  // order of the left column.
  std::ranges::stable_sort(by_name, {}, listed_name);

  print("Control-code assignments ([S,D,C]==`Begins [section,definition,code])':\n");
  for (std::size_t i = 0; i < by_character.size(); ++i) {
    print("%-40s%-40s\n", listing_entry(by_character[i]), listing_entry(by_name[i]));
  }
  if (!named_files.found_duv) wrap_up();
}

}  // namespace mavo
