#include "extractor/macros/loops.hpp"

#include <cstddef>

#include "extractor/macros/predefined.hpp"
#include "extractor/macros/token_text.hpp"
#include "extractor/token_store.hpp"
#include "extractor/tokens.hpp"

namespace mavo {
namespace {

// Removes and returns the group in parentheses or braces that `text` begins with. One that is never
// closed runs to the end.
std::string_view take_group(std::string_view& text) {
  const char* const start = text.data();
  const char open = text.front();
  const char close = open == '(' ? ')' : '}';
  std::size_t depth = 0;
  do {
    const Token unit = take_unit(text);
    if (unit.is(open)) ++depth;
    if (unit.is(close)) --depth;
  } while (depth > 0 && !text.empty());
  return {start, text.data()};
}

bool mentions(std::string_view text, NameNumber name) {
  while (!text.empty()) {
    if (leading_identifier(text) == name) return true;
    take_unit(text);
  }
  return false;
}

// Whether the variable would be expanded in `body`, or handed to a macro.
bool needs_value(std::string_view body, NameNumber variable) {
  while (!body.empty()) {
    const Token unit = take_unit(body);
    if (!unit.is_identifier() || mac_lookup(unit.name()) == nullptr) continue;
    if (unit.name() == variable) return true;
    if (body.starts_with('(') && mentions(take_group(body), variable)) return true;
  }
  return false;
}

// Line ends and kept comments may stand between the head and the body.
bool is_gap(Token unit) { return unit.is(tok::kNewline) || unit.is(';') || unit.is_string(); }

}  // namespace

std::optional<NameNumber> take_loop_head(std::string_view& text) {
  const auto keyword = leading_identifier(text);
  if (!keyword || !is_unroll(*keyword)) return std::nullopt;
  take_token(text);
  if (!text.starts_with('(')) return std::nullopt;
  return leading_identifier(take_group(text).substr(1));
}

bool take_waiting_body(std::string_view& text, NameNumber variable) {
  std::string_view rest = text;
  while (!rest.empty() && is_gap(first_unit(rest))) take_unit(rest);
  if (!rest.starts_with('{') && !rest.starts_with('(')) return false;
  if (!needs_value(take_group(rest), variable)) return false;
  text = rest;
  return true;
}

}  // namespace mavo
