/*
 * Reads a definition up to its name, taking lexemes from get_next() and the bracketed letters
 * straight from the line. The letters are only collected at first; they are recorded once the name
 * is known, since what is recorded is the name's token.
 */
#include "extractor/scan/definition_head.hpp"

#include <array>
#include <string>

#include "core/aux_file.hpp"
#include "core/program.hpp"
#include "extractor/insertions.hpp"
#include "extractor/scan/tokenizer.hpp"

namespace mavo {
namespace {

// In the order of UnitKind.
constexpr std::string_view kUnitLetters = "pmsfbi";
constexpr std::array<std::string_view, kUnitLetters.size()> kUnitNames = {
    "program", "module", "subroutine", "function", "blockdata", "interface"};

// The letters up to the ']', in lower case.
std::string read_insertion_letters() {
  // A '*' replaces what was collected by all six letters, so a further letter makes seven and is
  // reported; the final substr() cuts it off. The ']' is consumed by the loop's condition.
  std::string letters;
  while (loc < limit() && !accept("]")) {
    const char letter = to_lower(*loc++);
    if (letter != '*' && !is_one_of(letter, kUnitLetters)) {
      definition_error("Auto insertion type must be one of \"ibfmps\"");
    } else if (letter == '*') {
      letters = kUnitLetters;
    } else if ((letters += letter).size() == kUnitLetters.size() + 1) {
      definition_error(
          "Can't have more than 6 types of automatic insertion material; remaining ignored");
    }
    if (loc < limit() && *loc == ' ') {
      definition_error("Found space instead of ']' after automatic insertion material");
      break;
    }
  }
  return letters.substr(0, kUnitLetters.size());
}

void record_insertions(std::string_view letters, NameNumber macro) {
  for (; !letters.empty(); letters.remove_suffix(1)) {
    // The position of the letter is the UnitKind, so 's' gives 2, the subroutine. Only letters
    // from kUnitLetters get here, so the search succeeds. A letter given twice reports an override
    // of itself.
    const std::size_t unit = kUnitLetters.find(letters.back());
    std::string& text = insertion(static_cast<UnitKind>(unit));
    if (!text.empty())
      definition_error("Overriding previous auto insertion type %s", kUnitNames[unit]);
    text = identifier_token(macro);
  }
}

}  // namespace

DefinitionHead read_definition_head() {
  // In N mode blanks are results of their own, and one could turn up where the name is expected.
  const Scoped ordinary_mode(params.N_mode, false);
  DefinitionHead head;
  do {
    head.found = get_next();
  } while (head.found.code == tok::kNewline);

  std::string letters;
  if (scanner.is_DUV_macro && is_one_of(head.found.code, "*[")) {
    head.recursive_ok = head.found.code == '*';
    if (!head.recursive_ok) letters = read_insertion_letters();
    head.found = get_next();
  }

  if (head.found.code == code::kIdentifier) {
    head.name = &id_lookup(head.found.text);
    record_insertions(letters, head.name->number);
  } else {
    definition_error("Definition flushed in %s; must start with identifier",
                     mod_trans("module", module_count));
  }
  return head;
}

}  // namespace mavo
