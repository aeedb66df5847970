/*
 * Prints the table of style keywords with their current values, either all of them or just those
 * marked as modified. `see_style` picks the rows, and `see_map` turns each value into text through
 * the `shown` overload for its type.
 */
#include "core/style/listing.hpp"

#include <algorithm>
#include <string>
#include <variant>

#include "core/console.hpp"
#include "core/escapes.hpp"
#include "core/style/keywords.hpp"

namespace mavo {
namespace {

// A parameter's value as the listing shows it, mostly in the syntax of the style input.

std::string shown(const std::string& text) { return '"' + escaped(text) + '"'; }
std::string shown(char c) { return {'\'', c, '\''}; }
std::string shown(int number) { return std::to_string(number); }
// A code without a letter of its own shows as NULL, unquoted, which sets it apart from an empty
// string, shown as "".
std::string shown(const CODES& letters) { return letters ? shown(*letters) : "NULL"; }
std::string shown(COLOR color) { return color == COLOR::normal ? "NULL" : ""; }
std::string shown(const ColorDefinition& definition) { return shown(definition.names); }

// The list becomes one quoted string: "duv" and "web" give "duv web".
std::string shown(const TCAP_LIST& extensions) {
  std::string text;
  for (const std::string& extension : extensions) {
    if (!text.empty()) text += ' ';
    text += extension;
  }
  return shown(text);
}

// The variant holds a pointer to the parameter itself, so the value is the one at the time of the
// call. A new type in the variant needs a `shown` overload, or this does not compile.
void see_map(char mark, const S_MAP& row) {
  print("%c %s = %s\n", mark, row.keyword,
        std::visit([](const auto* parameter) { return shown(*parameter); }, row.ptr));
}

}  // namespace

void see_style(std::string_view prefix, StyleListing listing) {
  const bool defaults = listing == StyleListing::defaults;
  print("%s style-file parameters", defaults ? "Default" : "Modified");
  if (!prefix.empty()) print(" beginning with \"%s\"", prefix);
  if (defaults) print("\n (null or empty values for colors and @ command codes are misleading)");
  print(":\n");

  // Keywords are spelled with '_' in the table, so "suffix.C" has to be looked up as "suffix_C".
  // The heading keeps the user's spelling. An empty prefix matches every row.
  std::string start(prefix);
  std::ranges::replace(start, '.', '_');
  for (const S_MAP& row : mavo_map()) {
    if (!row.keyword.starts_with(start)) continue;
    if (defaults || row.modified) see_map(defaults ? ' ' : '*', row);
  }
}

}  // namespace mavo
