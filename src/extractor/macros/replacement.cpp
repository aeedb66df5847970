/*
 * Walks once through a macro's replacement text and writes the result to the end of the macro
 * buffer. Ordinary runs are copied, parameters are replaced by arguments, and each '#' goes to an
 * operator method that reads its own operands from the shared rest of the text. Paste tokens are
 * merely copied during the walk; if there were any, a second pass over the text written since the
 * start joins their operands. Flags carry what one step must tell the next, such as that an
 * argument is not to be expanded.
 */
#include "extractor/macros/replacement.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/bytes.hpp"
#include "core/options/requests.hpp"
#include "core/statement_labels.hpp"
#include "extractor/macros/buffer.hpp"
#include "extractor/macros/builtins.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/macros/eval.hpp"
#include "extractor/macros/layout.hpp"
#include "extractor/macros/pasting.hpp"
#include "extractor/macros/spelling.hpp"
#include "extractor/macros/token_text.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/tokens.hpp"

namespace mavo {
namespace {

// The n of "#:n", from the text after the colon.
std::int32_t label_offset(std::string_view text) {
  // Digits that cannot be read, or a number too large for 32 bits, leave the offset at 0, which
  // `statement_label` reports and replaces by 1.
  const std::string_view digits = first_unit(text).contents();
  std::int32_t offset = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), offset);
  return offset;
}

// How many labels an expansion of `body` needs.
std::int32_t largest_label_offset(std::string_view body) {
  // Starts at 1 because an offset below 1 is replaced by 1 and needs a label too. A body with
  // "#:1" and "#:3" gives 3.
  std::int32_t largest = 1;
  while (!body.empty()) {
    if (take_unit(body).is('#') && take_if(body, ':') && body.starts_with(tok::kConstant))
      largest = std::max(largest, label_offset(body));
  }
  return largest;
}

// Takes the characters and identifiers at the front of `text`, which are copied as they are.
std::string_view take_ordinary(std::string_view& text) {
  static constexpr PlainTokens kOrdinary([](char c) {
    return c != '#' && c != tok::kPaste && c != tok::kErased && c != tok::kNewline;
  });
  const char* const start = text.data();
  // Runs of plain characters and two-byte identifiers alternate. Since nothing is skipped between
  // them, the result is one view into the body and can be appended in one go.
  for (kOrdinary.take(text); at_identifier(text); kOrdinary.take(text)) text.remove_prefix(2);
  return {start, text.data()};
}

// The state of one expansion. It refers to the macro and does not copy it, so it must not outlive
// the call.
class Substitution {
 public:
  Substitution(const TEXT_INFO& macro, Arguments args, TextExpander expand)
      : macro_(macro), rest_(macro.body()), args_(args), expand_(expand) {}

  void walk();

 private:
  void hash_operator();
  void cp_macro_arg(std::string_view argument, bool pasted);
  void stringize(char modifier);
  void suppress_expansion();
  void variable_arguments(bool paste_before);
  void ins_arg(char open, char close, std::size_t first);
  std::string take_selector(char close);
  void statement_label();
  void internal_function();

  std::string_view argument(Token parameter) const { return args_[parameter.operand()]; }
  bool parameter_follows() const { return rest_.starts_with(tok::kParameter); }
  bool paste_follows() const { return rest_.starts_with(tok::kPaste); }

  const TEXT_INFO& macro_;
  std::string_view rest_;
  const Arguments args_;
  const TextExpander expand_;
  // Where this expansion begins in the buffer. It limits pasting, and the removal of a comma, to
  // what this expansion has written.
  const MacroBuffer::Mark start_ = macro_buffer.mark();
  bool paste_before_ = false;
  // Cleared by "#!" and set again by the next argument that is put in.
  bool expand_next_ = true;
  // Empty until the first "#:n"; from then on the same block serves the whole expansion, so two
  // uses of "#:2" give the same label.
  std::optional<LabelBlock> labels_;
};

void Substitution::walk() {
  bool paste_seen = false;
  while (!rest_.empty()) {
    if (parameter_follows()) {
      const Token parameter = take_token(rest_);
      cp_macro_arg(argument(parameter), paste_before_ || paste_follows());
    } else if (const std::string_view run = take_ordinary(rest_); !run.empty()) {
      macro_buffer.append(run, "nonargument macro token");
      paste_before_ = false;
    } else if (take_if(rest_, '#')) {
      hash_operator();
    } else if (const Token unit = take_unit(rest_); !unit.is(tok::kErased)) {
      // A newline at the very end of the body is dropped, while those inside it are copied.
      if (unit.is(tok::kNewline) && rest_.empty()) break;
      macro_buffer.append(unit.bytes(), "single-byte token");
      paste_before_ = unit.is(tok::kPaste);
      paste_seen = paste_seen || paste_before_;
    }
  }
  // The second pass is needed because the right operand is not yet in the buffer when the "##" is
  // copied.
  if (paste_seen) copy_and_paste(start_);
}

void Substitution::hash_operator() {
  // Must come before the flag is cleared, since the first variable argument may be the right
  // operand of a "##".
  if (take_if(rest_, '.')) return variable_arguments(paste_before_);
  paste_before_ = false;
  if (parameter_follows()) return stringize('#');

  // A plain "#x" was handled above with '#' as its modifier, which stands for the usual quote.
  for (const char modifier : {'\'', '"', '*'})
    if (take_if(rest_, modifier)) return stringize(modifier);
  if (take_if(rest_, '!')) return suppress_expansion();
  if (take_if(rest_, '&')) return internal_function();
  if (take_if(rest_, ':')) return statement_label();
  if (take_if(rest_, '[')) return ins_arg('[', ']', 0);
  if (take_if(rest_, '{')) return ins_arg('{', '}', macro_.nargs);
  if (take_if(rest_, '0'))
    return macro_buffer.put_long(std::ssize(args_.from(macro_.nargs)),
                                 "tokens for number of variable arguments");

  // The token stays in the text and is copied by the next step of the walk; the '#' alone is lost.
  const char next = rest_.empty() ? '\0' : rest_.front();
  macro_err(Chain::shown, "! Invalid token 0x%x ('%c') after '#'", next,
            is_printable(next) ? next : '.');
}

void Substitution::cp_macro_arg(std::string_view argument, bool pasted) {
  while (take_if(argument, tok::kNewline)) {
  }
  // The flag is used up even if the argument is pasted, or else a "#!" would also affect a later
  // argument.
  const bool expand = std::exchange(expand_next_, true);
  if (pasted) return append_paste_operand(without_layout(argument));
  macro_buffer.append(expand ? expand_(argument) : argument, "argument tokens");
}

void Substitution::stringize(char modifier) {
  if (!parameter_follows())
    return macro_err(Chain::shown, "! Macro token `#%c' must be followed by a parameter", modifier);
  const std::string bare = without_layout(argument(take_token(rest_)));
  std::string_view text = bare;
  // Erased bytes at the front would hide a string from the test below.
  while (take_if(text, tok::kErased)) {
  }

  // With "#*x" an argument that is a string already keeps its own quotes: "abc" stays "abc", while
  // a bare abc gets quotes like any other text.
  const bool keep_intact = modifier == '*';
  const std::string characters =
      str_to_mb(text, keep_intact ? Spelling::strings_intact : Spelling::stringized);
  if (keep_intact && text.starts_with(tok::kString))
    return macro_buffer.append_literal(tok::kString, as_tokens(characters), "stringg");

  const char quote = is_quote(modifier) ? modifier : usual_quote();
  macro_buffer.append_literal(tok::kString, in_quotes(characters, quote), "stringg");
}

// Leaves the parameter in place: the walk meets it next and puts it in through `cp_macro_arg`,
// which looks at the flag.
void Substitution::suppress_expansion() {
  if (!parameter_follows())
    return macro_err(Chain::shown, "! Macro token '#!' must be followed by a parameter");
  expand_next_ = false;
}

void Substitution::variable_arguments(bool paste_before) {
  const auto list = args_.from(macro_.nargs);
  // Without variable arguments the comma before "#." must go too: $MIN(3) becomes $$MIN_MAX(0, 3)
  // with no empty argument at the end. The comma is one byte, so the mark moves back by one.
  if (list.empty() && ends_with_token(macro_buffer.since(start_), ','))
    macro_buffer.rewind(macro_buffer.mark() - 1);

  for (std::size_t i = 0; i < list.size(); ++i) {
    const bool last = i + 1 == list.size();
    // A "##" touches the ends of the list alone; the arguments in between are expanded as usual.
    cp_macro_arg(list[i], (i == 0 && paste_before) || (last && paste_follows()));
    if (!last) macro_buffer.append(',', "single-byte token");
  }
}

// Selects among the arguments from `first` on.
void Substitution::ins_arg(char open, char close, std::size_t first) {
  const std::string selector = take_selector(close);
  const std::int32_t number = neval(expand_(selector));
  if (number > 0) {
    // Counting starts at 1. For a macro with one fixed parameter, "#{2}" gives index 1 + 2 - 1 =
    // 2, the second variable argument.
    cp_macro_arg(args_[first + static_cast<std::size_t>(number) - 1], paste_follows());
  } else if (number < 0) {
    macro_buffer.put_long(std::ssize(args_.from(first)), open == '[' ? "#[0]" : "#{0}");
  } else {
    // A selector of 0 picks nothing, so the operator is written back, with the arguments already
    // put into its selector.
    macro_buffer.append(std::string{'#', open} + selector + close, "argument tokens");
  }
}

// The expression up to `close`, which may use the macro's parameters.
std::string Substitution::take_selector(char close) {
  std::string selector;
  // The text is read in whole units, so a bracket inside a string does not end the selector. The
  // end of the body ends it as well.
  while (!rest_.empty() && !take_if(rest_, close)) {
    const Token unit = take_unit(rest_);
    selector += unit.is_parameter() ? argument(unit) : unit.bytes();
  }
  return selector;
}

void Substitution::statement_label() {
  if (!rest_.starts_with(tok::kConstant))
    return macro_err(Chain::shown, "Expected constant after \"#:\"");
  // Read before the next line removes the constant from the text.
  std::int32_t offset = label_offset(rest_);
  take_unit(rest_);
  if (offset < 1) {
    macro_err(Chain::shown, "! Invalid statement number offset (%d) after #:; 1 assumed", offset);
    offset = 1;
  }
  // All are reserved at once, because an argument that is inserted later may need labels too.
  if (!labels_) labels_ = reserve_statement_labels(largest_label_offset(macro_.body()));
  macro_buffer.put_long((*labels_)[offset], "stmt label");
}

void Substitution::internal_function() {
  if (rest_.empty()) return macro_err(Chain::shown, "! Missing internal function name after #&");
  if (!at_identifier(rest_)) return macro_err(Chain::shown, "! Identifier must follow #&");
  const NameNumber name = take_token(rest_).name();
  // The function gets the arguments as the call gave them, not expanded.
  if (!x_int_fcn(name, args_))
    macro_err(Chain::shown, "! Internal function name \"%s\" not defined", name_of(name));
}

}  // namespace

void substitute(const TEXT_INFO& macro, Arguments args, TextExpander expand) {
  Substitution(macro, args, expand).walk();
}

}  // namespace mavo
