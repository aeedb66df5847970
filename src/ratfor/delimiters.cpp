/*
 * Hands out the tokens up to a closing delimiter, mending the text ahead on the way. `next` peeks,
 * lets `repair` insert or drop text, and peeks again until the token fits. Then `count` updates
 * `open_inner_`, which holds for each open outer level the number of inner delimiters open there.
 */
#include "ratfor/delimiters.hpp"

#include <string>

#include "core/params.hpp"
#include "extractor/write/message_output.hpp"
#include "ratfor/constructs.hpp"
#include "ratfor/diagnostics.hpp"
#include "ratfor/keywords.hpp"
#include "ratfor/look_ahead.hpp"

namespace mavo::ratfor {
namespace {

std::string qdelim(char delimiter) { return delimiter == '\0' ? "?" : nsprintf("'%c'", delimiter); }

// Fortran-77 cannot nest program units, so a new one shows that the last was never closed.
bool begins_another_unit(Token token) {
  return brace_level > 0 && params.language == Language::ratfor &&
         is_word(token, id_function, id_program, id_subroutine);
}

}  // namespace

DelimitedScan::DelimitedScan(Pair outer, Pair inner)
    : outer_(outer), inner_(inner), start_line_(output_line()) {}

Token DelimitedScan::next() {
  for (;;) {
    const Token token = peek();
    if (is_end(token)) return token;
    if (repair(token)) continue;
    count(token);
    return token;
  }
}

Token DelimitedScan::next_required() {
  const Token token = next();
  if (!is_end(token)) return token;
  output_ended(nsprintf("while scanning for '%c'.  Scan began with delimiter '%c' at line %u",
                        outer_.right, outer_.left, start_line_));
}

// Changes what comes next, and returns true, if `token` cannot stand here.
bool DelimitedScan::repair(Token token) {
  // In a brace scan with one parenthesis open, "function" first brings a '}', which on the next
  // round finds the parenthesis open and brings a ')' before it.
  if (begins_another_unit(token) && outer_.right != '\0') {
    RAT_error(Severity::error, "Inserted missing '%c' at beginning of function", outer_.right);
    insert({&outer_.right, 1});
    return true;
  }
  if (token.is(outer_.right) && inside_inner()) {
    RAT_error(Severity::warning, "Inserted %d '%c' to balance '%c' at %s level %d",
              open_inner_.back(), inner_.right, inner_.left, qdelim(outer_.left),
              outer_.left == '\0' ? 0 : depth());
    // With two open, "))" is inserted; counting them brings the level to zero, and the outer
    // delimiter is then accepted.
    insert(std::string(open_inner_.back(), inner_.right));
    return true;
  }
  if (token.is(inner_.right) && !inside_inner()) {
    skip(token);
    RAT_error(Severity::warning, "Ignored '%c' not matched with %s", inner_.right,
              qdelim(inner_.left));
    return true;
  }
  return false;
}

void DelimitedScan::count(Token token) {
  if (token.is(outer_.left)) open_inner_.push_back(0);
  // Closing the last outer level empties the vector and leaves `back` nothing to read, so callers
  // must stop once `finished` is true.
  if (token.is(outer_.right)) open_inner_.pop_back();
  if (token.is(inner_.left)) ++open_inner_.back();
  if (token.is(inner_.right)) --open_inner_.back();
}

}  // namespace mavo::ratfor
