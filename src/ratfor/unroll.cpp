// "$UNROLL(k, first, last, step) {body}" writes its body once for each value of k, which is a macro
// meanwhile. It needs the translator's look-ahead but writes no Fortran, so it serves every
// language.

#include <cstdint>
#include <string>

#include "core/scoped.hpp"
#include "core/translator.hpp"
#include "extractor/macros/eval.hpp"
#include "extractor/macros/macs.hpp"
#include "extractor/token_store.hpp"
#include "ratfor/constructs.hpp"
#include "ratfor/diagnostics.hpp"
#include "ratfor/fortran.hpp"
#include "ratfor/look_ahead.hpp"
#include "ratfor/saving.hpp"
#include "ratfor/statements.hpp"

namespace mavo {
namespace ratfor {
namespace {

// Wider than the evaluator's integers, so that a step past the last value cannot overflow.
struct Range {
  std::int64_t first;
  std::int64_t last;
  std::int64_t step;

  bool contains(std::int64_t value) const { return step < 0 ? value >= last : value <= last; }
};

// The first argument, or 0 if it is no name. A name alone stands for itself even if it is a macro.
NameNumber read_variable() {
  std::string argument;
  {
    const Scoped held(macros_held, true);
    argument = save_item(',');
  }
  std::string_view text = argument;
  if (!text.empty() && first_token(text).size() != text.size()) text = xmac_text(text);
  return !text.empty() && first_token(text).is_identifier() ? first_token(text).name() : 0;
}

Range read_range() {
  return {
      .first = neval(save_item(',')), .last = neval(save_item(',')), .step = neval(save_out(')'))};
}

PlacedText save_body(char closing) {
  const Scoped held(macros_held, true);
  return save_placed(closing);
}

void write_round(NameNumber variable, std::int64_t value, const PlacedText& body) {
  const std::string constant = tok::kConstant + std::to_string(value) + tok::kConstant;
  TEXT_INFO text{.tokens = constant, .kind = TextKind::macro};
  const Scoped shadow(meaning(variable), {.equiv = &text, .kind = NameKind::macro});
  put(body);
}

void unroll() {
  const Construct level(Cmd::unroll);
  if (!open_parenthesis()) return;
  const NameNumber variable = read_variable();
  if (variable == 0) {
    return RAT_error(Severity::error,
                     "Expected identifier for first argument of $DO; expansion aborted");
  }
  const Range range = read_range();

  skip_to_body();
  const char opening = first_character(peek());
  if (!accept('{') && !accept('(')) {
    return RAT_error(Severity::error,
                     "Was expecting '{' or '(', not '%c', after $DO(); expansion aborted", opening);
  }
  const PlacedText body = save_body(opening == '{' ? '}' : ')');
  if (range.step == 0 && range.first != range.last)
    return RAT_error(Severity::error, "Step of $DO is 0, but its bounds differ; expansion aborted");

  for (std::int64_t value = range.first; range.contains(value); value += range.step) {
    write_round(variable, value, body);
    if (value == range.last) break;
  }
}

}  // namespace
}  // namespace ratfor

void x_unroll() { ratfor::unroll(); }

}  // namespace mavo
