/*
 * Reads tokens from the output stack into strings, so that handlers can write the parts of a
 * construct elsewhere or more than once. Peeking expands macros on the way, and `keep` moves each
 * token into the text along with whatever it shields from expansion. `save_out` and `save_placed`
 * take the closing delimiter off the stack without returning it, so callers add it again where
 * they need it; `save_parenthesized` returns both parentheses.
 */
#include "ratfor/saving.hpp"

#include "core/bytes.hpp"
#include "core/scoped.hpp"
#include "extractor/macros/predefined.hpp"
#include "extractor/write/message_output.hpp"
#include "extractor/write/output_stack.hpp"
#include "extractor/write/output_state.hpp"
#include "ratfor/constructs.hpp"
#include "ratfor/delimiters.hpp"
#include "ratfor/diagnostics.hpp"
#include "ratfor/fortran.hpp"
#include "ratfor/look_ahead.hpp"

namespace mavo::ratfor {
namespace {

constexpr char kNoStop = 0x7F;  // How a message shows a delimiter that was not asked for.

// `save_item(',')` passes no `stops_before`, so its message has 0x7F as r_before and ',' as
// r_after.
[[noreturn]] void ended_before(char stop_after, std::string_view stops_before, unsigned line) {
  output_ended(
      nsprintf("while scanning from line %u for delimiter (r_before = '%c', r_after = '%c')", line,
               stops_before.starts_with('{') ? '{' : kNoStop, stop_after ? stop_after : kNoStop));
}

// The backquotes of a saved text take effect again when it is written, so not beyond its saving.
Scoped<bool> begin_saving() {
  if (output.in_string) confusion("save_out", "Shouldn't be inside string here");
  return Scoped(output.mac_protected);
}

// Braces are the inner pair unless they are themselves the pair to be closed. A stop like ';' has
// no opening partner, so only its right side is set.
DelimitedScan scan_up_to(char stop) {
  if (stop == ')') return {kParentheses, kBraces};
  if (stop == '}') return {kBraces, Pair{}};
  return {Pair{.right = stop}, kBraces};
}

void append(Token token, std::string& text) {
  text += token.bytes();
  skip(token);
}

// An empty line inside the head of a construct must not end the Fortran statement.
template <class Text>
void keep_on_one_line(Token token, Text& text) {
  if (token.is('\n')) {
    skip(token);
  } else {
    keep(token, text);
  }
}

// The arguments and the body of "$UNROLL" mean nothing until its variable has a value.
void keep_unrolling(std::string& text) {
  // Set before the first peek, which would otherwise expand the arguments. The nested `save_out`
  // sees it too, and so keeps line ends.
  const Scoped held(macros_held, true);
  for (int group = 0; group < 2; ++group) {
    Token token = peek();
    for (; token.is(';') || token.is('\n') || token.is_string(); token = peek())
      append(token, text);
    // Whatever opens no group stays unread, though the separators and strings before it have been
    // kept.
    if (!token.is('(') && !token.is('{')) return;

    const char closing = token.is('(') ? ')' : '}';
    append(token, text);
    text += save_out(closing) + closing;
  }
}

void keep_unexpanded(std::string& text) {
  // Peeking is what expands a macro, so the flag has to be set first.
  const Scoped held(macros_held, true);
  if (const Token token = peek(); token.is_identifier()) append(token, text);
}

// What a kept token shields from expansion is kept along with it.
void keep_shielded(Token token, std::string& text) {
  if (macros_held) return;
  if (token.is('`')) output.mac_protected = !output.mac_protected;
  if (token.kind() == TokenKind::escape && token.operand() == escape::kNoExpand)
    keep_unexpanded(text);
  if (token.is_identifier() && is_unroll(token.name())) keep_unrolling(text);
}

template <class Text>
Text save_up_to(char stop_after, std::string_view stops_before);

}  // namespace

void keep(Token token, std::string& text) {
  append(token, text);
  keep_shielded(token, text);
}

void keep(Token token, PlacedText& text) {
  // Taken before the token is appended: after 5 bytes of text, the next token is noted at 5.
  const std::size_t offset = text.tokens.size();
  append(token, text.tokens);
  // Must come before `keep_shielded`, which may read further tokens. Those get no note of their
  // own.
  text.lines.note(offset, place_of_last_token());
  keep_shielded(token, text.tokens);
}

std::string save_out(char stop_after, std::string_view stops_before) {
  return save_up_to<std::string>(stop_after, stops_before);
}

PlacedText save_placed(char stop_after, std::string_view stops_before) {
  return save_up_to<PlacedText>(stop_after, stops_before);
}

namespace {

template <class Text>
Text save_up_to(char stop_after, std::string_view stops_before) {
  const Scoped protection = begin_saving();
  DelimitedScan scan = scan_up_to(stop_after);
  // Such a token is left unread for the caller. With `save_out(';', "{")`, the header of "do i=1,n
  // {" is saved as "i=1,n" and the '{' is still there to begin the body.
  const auto stops = [&](Token token) {
    return token.kind() == TokenKind::byte && is_one_of(token.front(), stops_before) &&
           !scan.inside_inner();
  };

  // Declarations, and the body of "$UNROLL", may be many statements.
  const bool many_statements = stop_after == '\0' || macros_held;

  Text text;
  while (!stops(peek())) {
    const Token token = scan.next();
    if (is_end(token)) ended_before(stop_after, stops_before, scan.start_line());
    if (scan.finished()) {
      skip(token);
      break;
    }
    if (many_statements) {
      keep(token, text);
    } else {
      keep_on_one_line(token, text);
    }
  }
  return text;
}

}  // namespace

// Parentheses are saved whole, so a separator within them does not count: with ',' the text
// "a(i,j),b" gives "a(i,j)" and leaves "b". The separator is dropped.
std::string save_item(char separator) {
  const Scoped protection = begin_saving();
  const unsigned start_line = output_line();

  std::string text;
  while (!accept(separator)) {
    const Token token = peek();
    if (is_end(token)) ended_before(separator, {}, start_line);
    const bool opens = token.is('(');
    keep_on_one_line(token, text);
    if (opens) text += save_out(')') + ')';
  }
  return text;
}

std::string save_comments() {
  std::string text;
  for (Token token = peek(); is_comment(token) || token.is('\n'); token = peek())
    keep_on_one_line(token, text);
  return text;
}

// Writes the comments in front at once. On false the error has been reported, and the caller must
// give up its construct.
bool open_parenthesis() {
  put(save_comments());
  if (accept('(')) return true;
  const Token token = peek();
  const char found = first_character(token);
  // Without one of its braces, a block would spoil the constructs around and after this one.
  if (!is_end(token) && !token.is('{') && !token.is('}')) skip(token);
  RAT_error(Severity::error, "Was expecting '%c', not '%c', after \"%s\"; expansion aborted", '(',
            found, cmd_name(innermost().cmd));
  return false;
}

std::string save_parenthesized() {
  put(save_comments());
  if (!accept('(')) {
    RAT_error(Severity::error, "Missing opening delimiter '%c'; text not copied", '(');
    return {};
  }
  const Scoped protection(output.mac_protected);
  DelimitedScan scan(kParentheses, kBraces);
  std::string text = "(";
  // The closing parenthesis finishes the scan but is still kept, since the test comes only after
  // it.
  while (!scan.finished()) {
    const Token token = scan.next_required();
    const bool spurious = token.is(';');
    keep_on_one_line(token, text);
    if (spurious) RAT_error(Severity::error, "Spurious semicolon");
  }
  return text;
}

// Lets `x_for` see that a part holding nothing but a comment is empty.
std::string bare(std::string_view text) {
  std::string result;
  for (const Token token : units(text)) {
    if (!is_comment(token)) result += token.bytes();
  }
  return result;
}

}  // namespace mavo::ratfor
