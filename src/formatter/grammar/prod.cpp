/*
 * Runs the reduction of one sequence of scraps from start to finish. translate holds the language
 * settings and calls reduce_sequence, which resets the shared translation state and calls step
 * until the window has passed the end. Each step applies at most one rule or moves the window
 * right, and join_scraps then makes one text of what remains.
 */
#include "formatter/grammar/prod.hpp"

#include <algorithm>

#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/scoped.hpp"
#include "formatter/grammar/blocks.hpp"
#include "formatter/grammar/dispatch.hpp"
#include "formatter/grammar/production.hpp"
#include "formatter/grammar/trace.hpp"
#include "formatter/scan/state.hpp"

namespace mavo::grammar {
namespace {

// The room that a step asks for.
constexpr std::size_t kSpareTokens = 8;
constexpr std::size_t kSpareTexts = 4;

Language get_language(Text text) {
  const auto tokens = tok_mem[text];
  const auto mark = std::find(tokens.begin(), tokens.end(), tok::BEGIN_LANGUAGE);
  // This covers both a missing mark and a mark with no token after it, so reading mark[1] is
  // within bounds.
  if (tokens.end() - mark < 2) {
    confusion("get_language", "Can't find |begin_language| token in language_scrap");
  }
  return lan_enum(mark[1]);
}

void switch_language() {
  params.language = get_language(s0->trans);
  ini0_language();
  squash(ignore_scrap, {.rule = 0, .take = 1, .move = -1});
}

void step() {
  tok_mem.reserve(kSpareTokens, kSpareTexts);
  translation.rule_applied = false;
  if (window(language_scrap)) {
    switch_language();
  } else if (window(any, ignore_scrap)) {
    // The ignored scrap is merged into its left neighbour, whose category survives, so rules match
    // as if it were not there.
    squash(s0->cat, {.rule = 0, .take = 2, .move = -2});
  } else {
    match_production();
  }
  if (!translation.rule_applied) translation.scraps.move(+1);
  take_mathness();  // Every rule starts with both modes open.
}

// Sets what is left side by side, each scrap beginning and ending in the mode of its surroundings.
Text join_scraps() {
  // With math_flag set the surroundings are in math mode, so scraps that start or end outside it
  // get the dollar signs; otherwise it is the reverse.
  const MathMode foreign = math_flag ? MathMode::non_math : MathMode::math;
  const auto scraps = translation.scraps.working();
  for (const Scrap& scrap : scraps) {
    if (&scrap != scraps.data()) app(' ');
    if (scrap.mathness.left == foreign) app_str(math_flag ? " $" : "$");
    app(text_ref(scrap.trans));
    if (scrap.mathness.right == foreign) app_str(math_flag ? "$ " : "$");
  }
  return tok_mem.freeze();
}

Text reduce_sequence(TranslateMode mode) {
  translation = {.scraps = Window(scrp_info.sequence()), .mode = mode};
  blocks.forget_labels();
  trace_start();
  for (translation.scraps.fill(); !translation.scraps.past_end(); translation.scraps.fill()) step();
  report_irreducible();
  return join_scraps();
}

}  // namespace
}  // namespace mavo::grammar

namespace mavo {

Text translate(TranslateMode mode) {
  // Language scraps overwrite the language during the reduction, so the caller's settings are held
  // here until it is over.
  const Scoped language(params.language);
  const Scoped index(params.lan_no);
  return grammar::reduce_sequence(mode);
}

}  // namespace mavo
