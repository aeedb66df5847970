#include "formatter/grammar/production.hpp"

#include <algorithm>
#include <utility>

#include "core/messages.hpp"
#include "formatter/grammar/trace.hpp"

namespace mavo::grammar {
namespace {

// How many rules may be applied in a row without progress: before the window stops going back, and
// before the run stops.
constexpr int kPatience = 32;
constexpr int kMostIdleRules = 502;

bool going_in_circles() {
  return translation.progress == translation.scraps.progress() &&
         translation.idle_rules > kPatience;
}

// Rules that only rename a scrap or move the window could hand it back and forth for ever.
void guard_against_loop(unsigned rule) {
  const std::ptrdiff_t progress = translation.scraps.progress();
  if (std::exchange(translation.progress, progress) != progress) translation.idle_rules = 0;
  if (++translation.idle_rules > kMostIdleRules) {
    confusion("reduce", nsprintf("Infinite production loop, rule %u", rule));
  }
}

void finish_rule(Step step) {
  translation.scraps.move(step.move);
  translation.rule_applied = true;
  guard_against_loop(step.rule);
  trace_rule(step.rule);
}

}  // namespace

bool Place::begins_with(std::string_view bytes) const {
  const auto tokens = tok_mem[(*this)->trans];
  return tokens.size() >= bytes.size() && std::equal(bytes.begin(), bytes.end(), tokens.begin());
}

std::optional<Place> find_ahead(Category category, Place first, Place last) {
  for (Place place = first; place.offset <= last.offset; ++place.offset) {
    translation.scraps.fill(place.offset + 1);
    if (place.is(category)) return place;
  }
  return std::nullopt;
}

void reduce(Category result, Step step) {
  translation.scraps.replace(step.from, step.take, {result, take_mathness(), tok_mem.freeze()});
  finish_rule(step);
}

void squash(Category result, Step step) {
  if (step.take > 1) {
    return reduce_to(result, step, scraps_between({step.from}, {step.from + step.take}));
  }
  translation.scraps.set_category(step.from, result);
  finish_rule(step);
}

// Code such as "std::map<int, int> m;" sends the window back for a bracket that is not there, and
// from there it would slide to the same place again.
void look_elsewhere(Detour detour) {
  if (detour.move < 0 && going_in_circles()) return;
  squash(s0->cat, {.rule = detour.rule, .take = 1, .move = detour.move});
}

}  // namespace mavo::grammar
