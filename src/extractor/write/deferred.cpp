/*
 * Turns a deferred definition into a current macro by copying its tokens into token_store and
 * defining the copy under the same name. Each "#!" is resolved on the way with mac_lookup(). The
 * deferred text itself is only read, so it can be copied again.
 */
#include "extractor/write/deferred.hpp"

#include <string_view>

#include "core/params.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/token_store.hpp"
#include "extractor/tokens.hpp"

namespace mavo {
namespace {

constexpr std::string_view kImmediate = "#!";

// Copies what the "#!" before `rest` asks for.
void copy_immediate(std::string_view& rest) {
  // A parameter has no name to look up here, so the mark is put back before it.
  if (rest.starts_with(tok::kParameter)) return token_store.append(kImmediate);
  if (rest.empty() || !first_token(rest).is_identifier())
    return macro_err(Chain::shown, "! Macro token `#!' must be followed by identifier");

  const TEXT_INFO* macro = mac_lookup(first_token(rest).name());
  if (macro == nullptr) return macro_err(Chain::shown, "! Expecting macro identifier after \"#!\"");
  if (macro->nargs > 0) return macro_err(Chain::shown, "! Macro after \"#!\" can't have arguments");
  take_token(rest);
  token_store.append(macro->body());
}

void make_current(const TEXT_INFO& deferred) {
  // The part before the body is copied unchanged, which keeps body_offset valid for the copy.
  token_store.append(deferred.tokens.substr(0, deferred.body_offset));
  for (std::string_view rest = deferred.body(); !rest.empty();) {
    if (rest.starts_with(kImmediate)) {
      rest.remove_prefix(kImmediate.size());
      copy_immediate(rest);
    } else {
      // Whole units are taken, so a "#!" within a string is not matched.
      token_store.append(take_unit(rest).bytes());
    }
  }

  TEXT_INFO& text = token_store.finish_text(TextKind::macro, params.language);
  text.nargs = deferred.nargs;
  text.body_offset = deferred.body_offset;
  text.var_args = deferred.var_args;
  // Defining comes last, so "#!" before the macro's own name still finds the former body: with A
  // as "x", "#!A+y" gives "x+y".
  define_macro(first_token(deferred.tokens).name(), text);
}

}  // namespace

bool is_deferred(NameNumber name) {
  const Meaning& place_holder = meaning(name);
  if (place_holder.kind != NameKind::deferred_macro) return false;
  if (place_holder.equiv != nullptr) make_current(*place_holder.equiv);
  return true;
}

}  // namespace mavo
