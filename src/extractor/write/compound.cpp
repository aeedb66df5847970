/*
 * Expands an operator by reading its left side back from the statement already written and
 * repeating that behind '='. Operators are left alone unless fortran_operators() holds and the
 * output is in code. For a compound assignment, output.send_rp carries the open parenthesis over
 * to the end of the statement.
 */
#include "extractor/write/compound.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/bytes.hpp"
#include "core/messages.hpp"
#include "extractor/tokens.hpp"
#include "extractor/write/fortran_line.hpp"
#include "extractor/write/output_language.hpp"
#include "extractor/write/output_state.hpp"
#include "extractor/write/sink.hpp"
#include "extractor/write/subscripts.hpp"

namespace mavo {
namespace {

bool must_expand() { return fortran_operators() && output.in_code(); }

// Writes "=x+" behind the "x".
void repeat_left_side(char sign) {
  // Reported with its place, like any error, and the run ends.
  if (!params.ops_allowed) {
    report_error(Origin::mavogen,
                 "!! Operators ++, --, +=, -=, *=, and /= are not allowed; they were turned off by "
                 "option \"-+\"",
                 true, Severity::fatal);
    wrap_up();
  }
  // Subscripts are closed first because last_expression() reads what has been written. Starting at
  // the first letter drops a label: "10 k" gives "k".
  close_subscripts();
  const std::string_view statement = last_expression();
  const std::string left_side(std::ranges::find_if(statement, is_letter), statement.end());
  if (lowercase(left_side).starts_with("if(")) {
    err0_print(Origin::mavogen,
               "Sorry, can't expand compound assignment operators correctly after simple IF; use "
               "an IF...THEN construction");
  }

  C_putc('=');
  // Its strings have lost their delimiters, and its subscripts are in order already.
  for (const char c : left_side) buffer_out(c, Quoting::string);
  C_putc(sign);
  output.out_state = OutState::symbol;
}

}  // namespace

bool out_step(char token) {
  if (!must_expand()) return false;
  repeat_left_side(token == tok::kIncrement ? '+' : '-');
  C_putc('1');
  return true;
}

bool out_compound_assignment(char sign, std::string_view& unread) {
  if (!unread.starts_with('=') || !is_one_of(sign, "+-*/") || !must_expand()) return false;
  unread.remove_prefix(1);
  repeat_left_side(sign);
  // "x*=a+b" becomes "x=x*(a+b)"; without the parentheses only a would be multiplied.
  C_putc('(');
  output.send_rp = true;
  return true;
}

void close_compound_assignment() {
  // Outside code the flag stays set, because in_code() is tested before the exchange clears it.
  if (output.in_code() && std::exchange(output.send_rp, false)) C_putc(')');
}

}  // namespace mavo
