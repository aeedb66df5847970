/*
 * Turns a macro definition held as tokens into a stored text whose body refers to its parameters
 * by index, and withdraws such macros again. finish_macro reads the head with get_dargs, gives the
 * remaining tokens to argize, and puts the rewritten body behind the unchanged head in the same
 * store. app_dmacro first lays out the argument of $DEFINE in the form finish_macro expects, using
 * the shared token_store, whose open text must therefore begin with the macro's name. undef works
 * from the name's recorded meaning.
 */
#include "extractor/macros/macro_text.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "core/bytes.hpp"
#include "core/params.hpp"
#include "extractor/errors.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/macros/token_text.hpp"
#include "extractor/name_spellings.hpp"

namespace mavo {
namespace {

// A parameter's index has one byte.
constexpr std::size_t kParameterLimit = 256;

// A name's position in args is the index that stands for it in the body. The ellipsis adds no
// entry; it only sets var_args.
struct ParameterList {
  std::vector<NameNumber> args;
  bool var_args = false;
};

// Describes a token for a message.
std::string type1(char token) {
  switch (token) {
    case tok::kString: return "'string'";
    case tok::kConstant: return "'constant'";
    case tok::kNewline: return "'newline'";
    default: return is_printable(token) ? nsprintf("'%c'", token) : nsprintf("0x%x", token);
  }
}

// Takes the parameter list, or the blanks in its place, off the text after the macro's name.
ParameterList get_dargs(NameNumber macro, std::string_view& text) {
  ParameterList list;
  if (!take_if(text, '(')) {
    while (take_if(text, ' ')) {
    }
    return list;
  }
  // A call with "()" has one argument, an empty one.
  if (take_if(text, ')')) return {.args = {0}};

  const std::size_t max_margs = row_count("ma");
  while (!take_if(text, ')')) {
    if (text.empty()) {
      definition_error("Missing right paren in definition of macro \"%s\"", name_of(macro));
      break;
    }
    // The ellipsis must come last, so it ends the list whether or not the parenthesis follows.
    if (take_if(text, tok::kEllipsis)) {
      list.var_args = take_if(text, ')');
      if (!list.var_args) definition_error("Expected ')' after ellipsis");
      break;
    }
    if (!first_token(text).is_identifier()) {
      definition_error(
          "Invalid macro parameter in definition of macro \"%s\". Token %s is invalid; can only "
          "have identifiers and commas between (...)",
          name_of(macro), type1(text.front()));
      return {};
    }
    // Tested before the name is added, so exactly max_margs parameters are still accepted.
    // mac_args does not return.
    if (list.args.size() == max_margs) mac_args(macro);
    list.args.push_back(take_token(text).name());
    take_if(text, ',');
  }
  return list;
}

// "#0" counts the variable arguments, and "#n" is the n-th of them.
void append_variable_argument(std::string& body, std::string_view digits,
                              const ParameterList& list) {
  std::size_t n = 0;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (!list.var_args)
    macro_err(Chain::shown, "! #%d may only be used with variable-argument macros", n);

  // A number too large to convert leaves n at 0, so this test must come before the one for "#0".
  // With two named parameters n may reach 254, which gives index 255, the last that fits in one
  // byte.
  if (parsed.ec == std::errc::result_out_of_range || n > kParameterLimit - list.args.size()) {
    macro_err(Chain::shown, "! #%s is not allowed", digits);
  } else if (n == 0) {
    body += "#0";
  } else {
    // Variable arguments are numbered after the named ones, from zero: with two named parameters,
    // "#1" becomes index 2 and "#3" index 4.
    body += parameter_token(list.args.size() + n - 1);
  }
}

// The replacement text with its parameters numbered, and without the white space at its end.
std::string argize(std::string_view text, const ParameterList& list) {
  std::string body;
  // The length of body up to its last token that is neither blank nor newline. White space inside
  // the text survives; only what follows this point is cut off.
  std::size_t significant = 0;
  while (!text.empty()) {
    const Token unit = take_unit(text);
    // If a name occurs twice in the list, the first position is used.
    const auto arg =
        unit.is_identifier() ? std::ranges::find(list.args, unit.name()) : list.args.end();
    if (arg != list.args.end()) {
      body += parameter_token(static_cast<std::size_t>(arg - list.args.begin()));
    } else if (unit.is('#') && text.starts_with(tok::kConstant)) {
      append_variable_argument(body, take_unit(text).contents(), list);
    } else {
      body += unit.bytes();
    }
    if (!unit.is(' ') && !unit.is(tok::kNewline)) significant = body.size();
  }
  body.resize(significant);
  return body;
}

}  // namespace

TEXT_INFO& finish_macro(TokenStore& store, bool recursive_ok) {
  std::string_view rest = store.open_text();
  const ParameterList list = get_dargs(take_token(rest).name(), rest);
  // The head's length, including blanks skipped after the name. For a name followed by "(a,b)" it
  // is 2+1+2+1+2+1 = 9, as an identifier token takes two bytes.
  const std::size_t body_offset = store.open_text().size() - rest.size();
  const std::string body = argize(rest, list);
  // The body had to be built in a string of its own, because rest is a view of the text that is
  // cut and rewritten here.
  store.truncate(body_offset);
  store.append(body);

  TEXT_INFO& text = store.finish_text(TextKind::macro, global_params.language);
  text.body_offset = static_cast<std::uint32_t>(body_offset);
  text.nargs = static_cast<std::uint8_t>(list.args.size());
  text.var_args = list.var_args;
  text.recursive_ok = recursive_ok;
  return text;
}

void app_dmacro(std::string_view definition) {
  const bool recursive_ok = take_if(definition, '*');
  // Both checks come before anything is appended, so a rejected definition leaves no partial text
  // in token_store.
  if (definition.size() < 2) return macro_err(Chain::shown, "! Invalid argument to $DEFINE");
  const Token name = take_token(definition);
  if (!name.is_identifier())
    return macro_err(Chain::shown, "! $DEFINE flushed; must start with identifier");

  token_store.append(name.bytes());
  // The blank keeps a replacement text that begins with '(' from being read as a parameter list;
  // get_dargs then drops it.
  if (take_if(definition, '=')) token_store.append(' ');
  token_store.append(definition);
  define_macro(name.name(), finish_macro(token_store, recursive_ok));
}

void undef(NameNumber name) {
  Meaning& macro = meaning(name);
  if (macro.kind == NameKind::plain) return;

  // The stored text is marked through the pointer before the meaning, which holds that pointer, is
  // reset below. A deferred macro has no text yet, and its meaning is left as it was.
  if (macro.equiv != nullptr) {
    macro.equiv->kind = TextKind::unused;
  } else if (macro.kind == NameKind::macro) {
    return definition_error(
        "Attempting to @#undef deferred macro \"%s\" during phase 1; consider using $UNDEF(%s)",
        name_of(name), name_of(name));
  } else {
    definition_error("Missing equivalence field while undefining \"%s\"; this shouldn't happen!",
                     name_of(name));
  }
  macro = {};
}

void mac_args(NameNumber name) {
  overflow(nsprintf("arguments to macro \"%s\"", name_of(name)), "ma");
}

}  // namespace mavo
