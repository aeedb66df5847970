#include "extractor/macros/macs.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "core/bytes.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/reserved.hpp"
#include "core/scoped.hpp"
#include "extractor/macros/arguments.hpp"
#include "extractor/macros/buffer.hpp"
#include "extractor/macros/builtins.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/macros/layout.hpp"
#include "extractor/macros/loops.hpp"
#include "extractor/macros/nesting.hpp"
#include "extractor/macros/predefined.hpp"
#include "extractor/macros/replacement.hpp"
#include "extractor/macros/token_text.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/token_store.hpp"
#include "extractor/tokens.hpp"

namespace mavo {
namespace {

using Mark = MacroBuffer::Mark;

// The text that comes after a region: the rest of each enclosing region, and at last the rest of
// the output level. A call whose name ends the region finds its arguments there.
struct Sequel {
  std::string_view& text;
  const Sequel* outer = nullptr;

  std::string_view& nearest() const {
    const Sequel* sequel = this;
    while (sequel->text.empty() && sequel->outer != nullptr) sequel = sequel->outer;
    return sequel->text;
  }
};

// One call is in progress at each level of expansion; the lists keep their room between calls.
std::array<std::vector<std::string_view>, kDeepestExpansion> argument_lists;

// Finished tokens, from `start` to the end of the buffer. Usually they are known to be inert: no
// scan could find anything to do in them, so the scans that would only confirm it are spared.
struct Expansion {
  Mark start;
  bool inert;
};

Expansion xmac_buf(Mark start, EXPANSION_CHAIN& chain, const Sequel* sequel);

bool takes_arguments(const TEXT_INFO& macro) { return macro.nargs > 0 || macro.var_args; }

bool is_special(NameNumber name) {
  return mac_lookup(name) != nullptr || name == id_defined || is_unroll(name);
}

void match_parameters(const TEXT_INFO& macro, std::vector<std::string_view>& list) {
  const bool too_few = list.size() < macro.nargs;
  if (!too_few && (list.size() == macro.nargs || macro.var_args)) return;
  macro_err(Chain::shown,
            "! Actual number of DUV macro arguments (%u) does not match number of def'n (%u); %s",
            list.size(), macro.nargs,
            too_few ? "missing ones assumed to be NULL" : "extra ones discarded");
  if (too_few) list.resize(macro.nargs);
}

// The length of the inert beginning of `text`: the tokens that a scan has nothing to do with. Most
// of the time of an expansion is spent here.
std::size_t inert_length(std::string_view text) {
  static constexpr PlainTokens kInert([](char c) { return c != '`' && c != tok::kNewline; });
  std::string_view rest = text;
  for (kInert.take(rest); !rest.empty(); kInert.take(rest)) {
    if (at_identifier(rest)) {
      const Token name(TokenKind::identifier, {rest.data(), 2});
      if (is_special(name.name())) break;
      rest.remove_prefix(name.size());
      continue;
    }
    std::string_view constant = rest;
    if (!take_if(constant, tok::kConstant)) break;
    kInert.take(constant);
    if (!take_if(constant, tok::kConstant)) break;
    rest = constant;
  }
  return text.size() - rest.size();
}

// It grows whenever a macro is defined.
std::size_t text_count() { return token_store.texts().size(); }

// One pass over a region, whose output goes to the end of the buffer.
class Scan {
 public:
  // The first `inert` bytes of the region have been looked at already.
  Scan(std::string_view region, std::size_t inert, EXPANSION_CHAIN& chain, const Sequel* sequel)
      : region_(region),
        rest_(region.substr(inert)),
        uncopied_(region.data()),
        chain_(chain),
        sequel_(sequel) {}

  // Returns whether any macro was expanded.
  bool x0macro();

  // Whether the output holds nothing but inert tokens and inert expansions.
  bool left_inert() const { return inert_ && text_count() == texts_at_start_; }

 private:
  bool is_call(Token unit) const;
  void pass(Token unit);
  void pass_name(Token name);
  void join_strings(Token string);
  void pass_defined();
  void pass_loop(Token keyword);
  void pass_body_after(std::string_view head);
  void skip_identifier();
  void expand(Token call);
  Arguments collect_arguments(NameNumber name, const TEXT_INFO& macro);

  // Most tokens pass unchanged, so they are copied a stretch at a time, when one must be left out.
  void leave_out(const char* from, const char* to) {
    if (from != uncopied_) macro_buffer.append({uncopied_, from}, "ordinary id");
    uncopied_ = to;
  }
  void leave_out(Token token) { leave_out(token.bytes().data(), rest_.data()); }

  const std::string_view region_;
  std::string_view rest_;
  const char* uncopied_;
  EXPANSION_CHAIN& chain_;
  const Sequel* sequel_;
  bool protected_ = false;  // Between backquotes.
  bool expanded_ = false;
  bool inert_ = true;
  const std::size_t texts_at_start_ = text_count();
};

bool Scan::x0macro() {
  for (; !rest_.empty(); rest_.remove_prefix(inert_length(rest_))) {
    const Token unit = take_unit(rest_);
    if (is_call(unit)) {
      expand(unit);
    } else if (unit.is(tok::kNewline) && rest_.empty() && !needs_last_newline(region_)) {
      leave_out(unit);
    } else {
      pass(unit);
      inert_ = false;
    }
  }
  leave_out(rest_.data(), rest_.data());
  return expanded_;
}

bool Scan::is_call(Token unit) const {
  if (!unit.is_identifier() || protected_) return false;
  const NameNumber name = unit.name();
  return mac_lookup(name) != nullptr && name != id_defined && !chain_.contains(name);
}

// Deals with a token that is neither inert nor a call.
void Scan::pass(Token unit) {
  if (unit.is_identifier()) {
    pass_name(unit);
  } else if (unit.is_string()) {
    join_strings(unit);
  } else if (unit.is('`')) {
    protected_ = !protected_;
    leave_out(unit);
  } else if (unit.kind() == TokenKind::escape && unit.operand() == escape::kNoExpand) {
    skip_identifier();
  }
}

void Scan::pass_name(Token name) {
  if (name.name() == id_defined) return pass_defined();

  if (mac_lookup(name.name()) == nullptr) {
    if (is_unroll(name.name())) pass_loop(name);
  } else if (!protected_) {
    // A macro inside its own result. As a constant its name is safe from every later scan, yet
    // still a word, which the output keeps apart from its neighbours.
    leave_out(name);
    macro_buffer.append_literal(tok::kConstant, as_tokens(output_spelling(name.name())),
                                "recursive macro name");
  }
}

// In C, "\x4" "1" is not "\x41": a numeric escape would go on in the second string.
bool extends_escape(std::string_view first, std::string_view second) {
  if (!is_c_like(params.language) || second.empty()) return false;
  const std::size_t backslash = first.rfind('\\');
  if (backslash == std::string_view::npos) return false;

  std::string_view digits = first.substr(backslash + 1);
  if (take_if(digits, 'x'))
    return is_hex_digit(second[0]) && std::ranges::all_of(digits, is_hex_digit);
  return is_octal_digit(second[0]) && !digits.empty() && digits.size() < 3 &&
         std::ranges::all_of(digits, is_octal_digit);
}

// Quoted strings that follow each other become one.
void Scan::join_strings(Token string) {
  for (;;) {
    const std::string_view next = skip_blanks(rest_);
    if (!next.starts_with(tok::kString)) return;
    const Token second = first_unit(next);
    if (!ends_with_quote(string) || !begins_with_quote(second)) return;
    if (extends_escape(between_quotes(string), between_quotes(second))) return;

    leave_out(&string.contents().back(), second.contents().data() + 1);
    string = second;
    rest_ = next.substr(second.size());
  }
}

// The operand of "defined" is a name, not a call. After an error the rest of the region is lost.
void Scan::pass_defined() {
  const auto give_up = [this](const char* message) {
    macro_err(Chain::shown, "%s", message);
    rest_ = rest_.substr(0, 0);
  };
  std::string_view text = skip_blanks(rest_);
  if (text.empty()) return give_up("! `defined' ends prematurely");

  if (take_if(text, '(')) {
    text = skip_blanks(text);
    if (text.empty()) return give_up("! `defined' ends prematurely");
    if (!take_token(text).is_identifier()) return give_up("! Invalid argument of `defined'");
    text = skip_blanks(text);
    if (text.empty()) return give_up("! `defined' ends prematurely");
    if (!take_if(text, ')')) return give_up("! Missing ')' after `defined'");
  } else if (!take_token(text).is_identifier()) {
    return give_up("! Invalid token after `defined'");
  }
  rest_ = text;
}

// The variable of an unrolled loop is about to be given a meaning of its own.
void Scan::pass_loop(Token keyword) {
  std::string_view loop(keyword.bytes().data(), keyword.size() + rest_.size());
  if (const auto variable = take_loop_head(loop); variable && take_waiting_body(loop, *variable)) {
    rest_ = loop;
  } else if (take_if(rest_, '(')) {
    skip_identifier();
  }
}

// A call such as $DO gives only the head of a loop, and the body follows the call.
void Scan::pass_body_after(std::string_view head) {
  const auto variable = take_loop_head(head);
  if (variable && head.empty()) take_waiting_body(rest_, *variable);
}

void Scan::skip_identifier() {
  if (at_identifier(rest_)) take_token(rest_);
}

void Scan::expand(Token call) {
  leave_out(call);
  const NameNumber name = call.name();
  const TEXT_INFO& macro = *mac_lookup(name);
  const bool chained = !macro.recursive_ok;
  if (chained) chain_.push(name);

  // Arguments that come from beyond the region are put here, and the result takes their place.
  const Mark destination = macro_buffer.mark();
  const Arguments args = collect_arguments(name, macro);

  const Mark result = macro_buffer.mark();
  if (macro.kind == TextKind::internal_fcn) {
    call_internal_fcn(macro, args);
  } else {
    substitute(macro, args, xmac_text);
  }

  const Sequel sequel{rest_, sequel_};
  const bool more_follows = !rest_.empty() || sequel_ != nullptr;
  const Expansion expansion = xmac_buf(result, chain_, more_follows ? &sequel : nullptr);
  macro_buffer.move_down(expansion.start, destination);

  if (chained) chain_.pop();
  uncopied_ = rest_.data();
  expanded_ = true;
  if (!expansion.inert) {
    inert_ = false;
    pass_body_after(macro_buffer.since(destination));
  }
}

Arguments Scan::collect_arguments(NameNumber name, const TEXT_INFO& macro) {
  std::vector<std::string_view>& list = argument_lists[nesting.xlevel - 1];
  list.clear();
  if (!takes_arguments(macro)) return Arguments(list);

  if (rest_.empty() && sequel_ != nullptr) {
    const Mark start = macro_buffer.mark();
    args_to_macrobuf(name, sequel_->nearest());
    std::string_view fetched = macro_buffer.since(start);
    get_margs0(name, fetched, list);
  } else {
    get_margs0(name, rest_, list);
  }
  match_parameters(macro, list);
  return Arguments(list);
}

// Expands what has been written since `start`.
Expansion xmac_buf(Mark start, EXPANSION_CHAIN& chain, const Sequel* sequel) {
  if (nesting.xlevel == kDeepestExpansion) {
    macro_err(Chain::shown, "! Macro outer recursion depth exceeded");
    fatal(Origin::macros, "!! BYE.");
  }
  if (nesting.xlevel == 0) nesting.outermost = &chain;
  const Scoped deeper(nesting.xlevel, nesting.xlevel + 1);
  for (;;) {
    const std::string_view region = macro_buffer.since(start);
    const std::size_t inert = inert_length(region);
    if (inert == region.size()) return {start, true};

    Scan scan(region, inert, chain, sequel);
    start = macro_buffer.mark();
    if (!scan.x0macro() || scan.left_inert()) return {start, scan.left_inert()};
  }
}

// The same with a chain of its own; the room is given back, with the result still in it.
std::string_view finish(Mark start, const Sequel* sequel) {
  EXPANSION_CHAIN chain;
  const std::string_view result = macro_buffer.since(xmac_buf(start, chain, sequel).start);
  macro_buffer.rewind(start);
  return result;
}

}  // namespace

std::string_view xmacro(NameNumber name, std::string_view& unread) {
  const Mark start = macro_buffer.mark();
  macro_buffer.append(identifier_token(name), "macro token");

  const Sequel sequel{unread};
  if (!takes_arguments(*mac_lookup(name))) return finish(start, &sequel);

  // A list that is missing is reported here, and must not be looked for a second time.
  const bool has_list = unread.starts_with('(');
  args_to_macrobuf(name, unread);
  return finish(start, has_list ? &sequel : nullptr);
}

std::string_view xmac_text(std::string_view text) {
  if (inert_length(text) == text.size()) return text;
  const Mark start = macro_buffer.mark();
  macro_buffer.append(text, "argument tokens");
  return finish(start, nullptr);
}

}  // namespace mavo
