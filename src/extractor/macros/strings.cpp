// The built-in functions that work on strings.
//
// A string token holds the author's quotes; one without quotes is written to the output verbatim.

#include <cstddef>
#include <optional>
#include <string>

#include "core/bytes.hpp"
#include "core/escapes.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "extractor/macros/ascii.hpp"
#include "extractor/macros/buffer.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/macros/handlers.hpp"
#include "extractor/macros/spelling.hpp"
#include "extractor/macros/token_text.hpp"

namespace mavo {
namespace {

// The string that the argument begins with. Any other argument is reported and becomes the result.
std::optional<Token> must_quote(std::string_view function, std::string_view argument) {
  const auto string = leading_literal(argument, tok::kString);
  if (!string) {
    macro_err(Chain::shown, "! Argument of %s must be a quoted string", function);
    macro_buffer.append(argument, "copy quotes");
  }
  return string;
}

// The inside of a string argument, without the quotes if they are those of the current language.
std::optional<std::string> unquote(std::string_view function, std::string_view argument) {
  const auto string = must_quote(function, argument);
  if (!string || params.language == Language::tex) return std::nullopt;

  const std::string_view quotes = params.language == Language::fortran     ? "'"
                                  : params.language == Language::fortran90 ? "'\""
                                                                           : "\"";
  const bool quoted = begins_with_quote(*string) && is_one_of(string->contents().front(), quotes);
  return without_guards(quoted ? between_quotes(*string) : string->contents());
}

void change_case(std::string_view function, std::string_view argument, char (*change)(char)) {
  if (!must_quote(function, argument)) return;
  for (const Token token : tokens(argument)) {
    if (token.kind() == TokenKind::byte) {
      macro_buffer.append(change(token.front()), "single-byte token");
    } else {
      macro_buffer.append(token.bytes(), "nonargument macro token");
    }
  }
}

// The characters of a string argument up to its closing `quote`, with the escapes decoded.
std::string decoded(std::string_view argument, char quote) {
  const auto string = leading_literal(argument, tok::kString);
  if (!string || string->contents().empty()) return {};
  const std::string text = as_text(string->contents());

  std::string result;
  for (std::string_view rest = std::string_view(text).substr(1); !rest.empty();) {
    if (take_if(rest, '\\')) {
      result += esc_char(rest);
      continue;
    }
    // A quote that is doubled stands for itself.
    if (take_if(rest, quote) && !rest.starts_with(quote)) break;
    result += rest.front();
    rest.remove_prefix(1);
  }
  return result;
}

// Replaces each character of `from` by its partner in `to`, and deletes those that have none.
std::string translit(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (const char c : text) {
    const std::size_t position = from.rfind(c);
    if (position == std::string_view::npos) {
      result += c;
    } else if (position < to.size()) {
      result += to[position];
    }
  }
  return result;
}

// The text of a comment: the argument, with blanks for the quotes of a string. In C the writer
// would also keep the string apart from the "/*" before it; the join leaves only the quote's blank.
void append_comment_text(std::string_view argument) {
  const Token first = first_unit(argument);
  if (first.is_string() && begins_with_quote(first)) {
    if (is_c_like(params.language)) macro_buffer.append(tok::kJoin, "_meta_");
    macro_buffer.append_literal(tok::kString, nsprintf(" %s ", between_quotes(first)), "_meta_");
    take_unit(argument);
  }
  macro_buffer.append(argument, "_meta_");
}

}  // namespace

// The digits are plain characters, so that they run into what follows, as a Hollerith count must.
// In C they would only run into a "return" before them.
void i_len_(Arguments args) {
  constexpr std::ptrdiff_t kDelimitersAndQuotes = 4;
  const std::ptrdiff_t length = std::ssize(as_text(without_guards(args[0]))) - kDelimitersAndQuotes;
  if (is_c_like(params.language)) {
    macro_buffer.put_long(length, "_len_");
  } else {
    macro_buffer.append(std::to_string(length), "_len_");
  }
}

void i_verbatim_(Arguments args) {
  if (const auto text = unquote("$VERBATIM", args[0]))
    macro_buffer.append_literal(tok::kString, *text, "string token");
}

void i_unstring_(Arguments args) {
  const auto text = unquote("$UNSTRING", args[0]);
  if (!text) return;

  // The output keeps apart two C operators that would fuse, but these were written as one.
  bool after_operator = false;
  for (const Token token : tokens(*text)) {
    const bool is_operator = is_c_like(params.language) && is_one_of(token.front(), "+-&|<>/:*");
    if (after_operator && is_operator) macro_buffer.append(tok::kJoin, "verbatim token");
    macro_buffer.append(token.bytes(), "verbatim token");
    after_operator = is_operator;
  }
}

void i_translit_(Arguments args) {
  const auto quote_of = [args](std::size_t i) { return args[i].size() > 1 ? args[i][1] : '"'; };
  const char quote = quote_of(0);
  // The text and the characters to replace must be strings, and the other two begin with the
  // text's quote; without a string to begin with, there is none to miss. Each argument is told of
  // one fault at most.
  for (const std::size_t i : {0U, 1U, 2U}) {
    const bool must_be_string = i != 2;
    if (must_be_string && !args[i].starts_with(tok::kString)) {
      macro_err(Chain::shown, "! Argument %d of $TRANSLIT must be a string", i);
    } else if (i != 0 && args[0].starts_with(tok::kString) && quote_of(i) != quote) {
      macro_err(Chain::shown, "! Argument %d of $TRANSLIT doesn't begin with '%c'", i, quote);
    }
  }
  const std::string result = translit(decoded(args[0], quote), decoded(args[1], quote_of(1)),
                                      decoded(args[2], quote_of(2)));
  macro_buffer.append_literal(tok::kString, as_tokens(result), "_translit_");
}

void i_lowercase_(Arguments args) { change_case("_L", args[0], to_lower); }

void i_uppercase_(Arguments args) { change_case("_U", args[0], to_upper); }

void i_ascii_(Arguments args) {
  if (params.ascii_xlate) {
    const auto string = leading_literal(args[0], tok::kString);
    if (string && begins_with_quote(*string))
      return macro_buffer.append(cp_ASCII(as_text(string->contents())), "_ascii_");
    err0_print(Origin::mavogen, "Argument of _A should be quoted; just returning argument");
  }
  macro_buffer.append(args[0], "_ascii_");
}

void i_meta_(Arguments args) {
  if (!expect_literal("$COMMENT", args[0])) return;
  if (is_c_like(params.language)) {
    macro_buffer.append_literal(tok::kConstant, "/*", "begin_C_meta");
    append_comment_text(without_guards(args[0]));
    macro_buffer.append("*/", "end_C_meta");
  } else {
    macro_buffer.append(std::string(2, tok::kBeginMeta), "begin_meta");
    append_comment_text(without_guards(args[0]));
    macro_buffer.append(tok::kEndMeta, "end_meta");
  }
}

}  // namespace mavo
