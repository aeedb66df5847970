#include "ratfor/fortran.hpp"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "core/options/requests.hpp"
#include "core/params.hpp"
#include "core/statement_labels.hpp"
#include "core/translator.hpp"
#include "extractor/macros/predefined.hpp"
#include "extractor/pass_two.hpp"
#include "extractor/write/decoder.hpp"
#include "extractor/write/fortran_line.hpp"
#include "extractor/write/identifiers.hpp"
#include "extractor/write/marks.hpp"
#include "extractor/write/output_state.hpp"
#include "extractor/write/token_output.hpp"
#include "extractor/write/truncation.hpp"
#include "ratfor/keywords.hpp"
#include "ratfor/look_ahead.hpp"

namespace mavo::ratfor {
namespace {

bool statement_begun = false;

std::set<std::uint32_t> written_beyond;  // The labels beyond the largest that have been written.

bool ends_statement(Token token) {
  return token.is(';') || token.is('\n') || token.is(tok::kEndFormat) || token.is(tok::kEndMeta) ||
         (token.is_string() && token.contents().starts_with(tok::kDirective));
}

// Keeps track of where statements begin and end. It runs before the token is written, so that a
// keyword's handler has the last word.
void note(Token token) {
  if (ends_statement(token)) {
    statement_begun = false;
  } else if (!is_comment(token) && !token.is('{')) {
    innermost().ends_in_break = is_word(token, id_break);
    if (!token.is_identifier() || !is_unroll(token.name())) statement_begun = true;
  }
}

// A label cannot stand alone in Fortran.
void fill_empty_statement() {
  if (is_ratfor(params.language) && label_is_pending()) put(id_CONTINUE);
}

}  // namespace

void ini_output_words(std::span<const OutputToken> words) {
  ini_out_tokens(words);
  for (const OutputToken& word : words) exempt_from_truncation(*word.id);
}

Written write_next(Token token) {
  // The marks before the token come first; a saved text is written among a construct's own lines.
  if (!in_saved_text()) write_held_marks();
  note(token);
  skip(token);
  if (token.is(';')) fill_empty_statement();
  if (is_fortran_word(token, "implicit") && is_fortran_word(glance(), "none"))
    innermost().implicit_none = true;
  return write_token(token);
}

bool in_statement() { return statement_begun; }

void end_last_statement() {
  if (!statement_begun) return;
  if (params.semi_warnings)
    RAT_error(Severity::warning, "Supplied missing ';' before delimiter '%c'", '}');
  fill_empty_statement();
  put(';');
}

void put_piece(NameNumber word) {
  if (word != 0) out_word(word);
}

void put_piece(char token) {
  if (token == '\n' || token == ';') statement_begun = false;
  out_char(token);
}

void put_piece(Label label) {
  if (label.beyond != 0 && written_beyond.insert(label.beyond).second)
    RAT_error(Severity::warning, kLabelOutOfBounds, kLargestLabel);
  out_constant(std::to_string(label.number));
}

void put_piece(std::string_view saved_text) {
  if (saved_text.empty()) return;
  const SavedTextReader reader(saved_text);
  for (Token token = peek(); !is_end(token); token = peek()) write_next(token);
}

void put_piece(const PlacedText& saved_text) {
  if (saved_text.tokens.empty()) return;
  const SavedTextReader reader(saved_text.tokens, saved_text.lines);
  for (Token token = peek(); !is_end(token); token = peek()) write_next(token);
}

void begin_labelled(Label label) {
  if (label.number == 0) return;
  // A statement has room for one label, and the author may have given it one already.
  if (label_is_pending()) put_own_line(id_CONTINUE);
  put(label);
}

void put_target(const Target& target) {
  const OwnStatements own;
  if (target.used) put_labelled(target.label, id_CONTINUE);
}

SourceLine keyword_line() { return place_of_last_token(); }

void put_construct_name() {
  if (const NameNumber name = innermost().construct_name; name != 0) put(name, ':');
}

Indented::Indented() { indent(); }
Indented::~Indented() { outdent(); }

Outdented::Outdented() { outdent(); }
Outdented::~Outdented() { indent(); }

}  // namespace mavo::ratfor
