/*
 * Stores one '#' operator of a macro's text. Operators that can be told by their next character
 * are tried first, without reading a lexeme; for the rest get_next() fetches the operand, and
 * whether it names a macro at this moment decides what is stored.
 */
#include "extractor/scan/hash_operators.hpp"

#include "core/options/requests.hpp"
#include "core/statement_labels.hpp"
#include "extractor/constants.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/scan/tokenizer.hpp"

namespace mavo {
namespace {

// "#!NAME" stands for the macro's present text. Before a parameter, which is no macro, the
// operator stays and keeps the argument from being expanded.
void store_immediate_expansion(TokenStore& store, NameNumber name) {
  const TEXT_INFO* const macro = mac_lookup(name);
  if (macro == nullptr) {
    store.append("#!");
    store.append(identifier_token(name));
  } else if (macro->nargs > 0 || macro->var_args) {
    definition_error("Macro after #! may not have arguments");
  } else if (macro->kind == TextKind::internal_fcn) {
    store.append(identifier_token(name));
  } else {
    store.append(macro->body());
  }
}

void store_stringizing(TokenStore& store, NameNumber name) {
  // A name that is no macro yet is taken for a parameter and keeps its '#'.
  if (mac_lookup(name) == nullptr) {
    store.append('#');
  } else {
    macro_err(Chain::shown, "! Immediate expansion of macro \"%s\" not implemented", name_of(name));
  }
  store.append(identifier_token(name));
}

// The operators that need no identifier. False if this is none of them.
bool store_plain_operator(TokenStore& store) {
  const char c = *loc;
  // Must be tested before the plain ':' below, which would leave the 0 behind. The label is drawn
  // once, while the text is read, so all expansions of the macro share it.
  if (accept(":0")) {
    store.append(constant_token(new_statement_label()));
  } else if (is_one_of(c, "'\":") || (c == '!' && !scanner.scanning_defn)) {
    store.append('#');
    store.append(*loc++);
  } else if (is_digit(c) || is_one_of(c, ",&*.[{")) {
    // Unlike the case above, the character stays in the line and is read next in the usual way.
    store.append('#');
  } else {
    return false;
  }
  return true;
}

}  // namespace

Lexeme store_hash_operator(TokenStore& store) {
  if (store_plain_operator(store)) return kNothing;

  // Within a definition only: elsewhere store_plain_operator() has already taken the '!'.
  const bool immediate = accept("!");
  const Lexeme operand = get_next();
  if (operand.code == code::kIdentifier) {
    const NameNumber name = id_lookup(operand.text).number;
    immediate ? store_immediate_expansion(store, name) : store_stringizing(store, name);
  } else if (immediate) {
    definition_error("Identifier must follow #!; command ignored");
  } else {
    macro_err(Chain::shown, "! '#' should be followed by identifier");
  }
  // The operand has been consumed, so an end of the text must be handed on or the caller would
  // miss it.
  return ends_macro_text(operand.code) ? operand : kNothing;
}

}  // namespace mavo
