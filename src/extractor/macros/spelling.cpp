/*
 * Turns tokens back into characters, for messages, for new strings and for pasting. `str_to_mb`
 * feeds whole units to a speller that adds blanks between words and, on request, escapes; `paste1`
 * spells a single unit with neither. `in_quotes` then takes such a spelling, reads it as tokens
 * again and makes it the contents of a string, with guards that `without_guards` can remove later.
 * Which operators, escapes and quotes are used depends on the current language in `params`.
 */
#include "extractor/macros/spelling.hpp"

#include "core/bytes.hpp"
#include "core/dot_operators.hpp"
#include "core/format.hpp"
#include "core/language_switch.hpp"
#include "core/names.hpp"
#include "core/params.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/token_store.hpp"

namespace mavo {
namespace {

// While Ratfor is being translated, strings follow the Fortran rules even if the current language
// is not Fortran itself.
bool has_fortran_strings() { return is_fortran(params.language) || translating_ratfor(); }

// The characters of a one-byte token that does not stand for itself. Marks have none.
std::string_view operator_spelling(char code) {
  // Two codes are shared between languages: the one for "..." in C is ".XOR." elsewhere, and the
  // one for "->" is ".EQV.".
  const bool c_like = is_c_like(params.language);
  switch (code) {
    case tok::kDecrement: return "--";
    case tok::kIncrement: return "++";
    case tok::kAnd: return "&&";
    case tok::kOr: return "||";
    case tok::kPower: return "**";
    case tok::kShiftRight: return ">>";
    case tok::kShiftLeft: return "<<";
    case tok::kConcatenate: return "//";
    case tok::kEqual: return "==";
    case tok::kNotEqual: return "!=";
    case tok::kLessEqual: return "<=";
    case tok::kGreaterEqual: return ">=";
    case tok::kScope: return "::";
    case tok::kPaste: return "##";
    case tok::kEllipsis: return c_like ? "..." : ".XOR.";
    case tok::kArrow: return c_like ? "->" : ".EQV.";
    case tok::kBeginFormat: return "format";
    case tok::kEndFormat:
    case tok::kTypedSemicolon: return ";";
    case tok::kTab: return "\t";
    default: return {};
  }
}

// Appends the characters of a single token, as ordinary text.
void spell(Token token, std::string& characters) {
  switch (token.kind()) {
    case TokenKind::byte:
      // A code that stands for an operator is looked up; any other byte is its own spelling.
      characters += is_raw_byte(token.front()) ? operator_spelling(token.front()) : token.bytes();
      break;
    case TokenKind::raw_byte: characters += token.operand(); break;
    case TokenKind::identifier: characters += output_spelling(token.name()); break;
    case TokenKind::parameter: characters += nsprintf("$%d", token.operand()); break;
    case TokenKind::dot_operator:
      characters += nsprintf(".%s.", dot_symbol(Dot{token.operand()}));
      break;
    // Strings and constants add nothing here; `paste1` opens them and passes their inner tokens
    // one at a time.
    default: break;
  }
}

class Speller {
 public:
  explicit Speller(Spelling spelling) : spelling_(spelling) {}

  void add(Token unit) {
    switch (unit.kind()) {
      case TokenKind::string: return add_string(unit);
      case TokenKind::module_reference: return add_module(unit.name());
      case TokenKind::constant:
      case TokenKind::identifier:
      case TokenKind::parameter: return add_word(unit);
      // These leave no characters and do not touch `after_word_`, so two words with such a mark
      // between them still get their blank.
      case TokenKind::escape:
      case TokenKind::line_mark:
      case TokenKind::section_mark: return;
      default: break;
    }
    // A single byte, but spelled "format", so it needs the blanks of a word.
    if (unit.is(tok::kBeginFormat)) return add_word(unit);
    if (!unit.is(tok::kErased)) add_symbol(unit, spelling_ != Spelling::plain);
  }

  const std::string& characters() const { return characters_; }

 private:
  // The blank is put before a word and not after it, so none is left at the end: the tokens a, b,
  // + and c give "a b+c".
  void begin_word() {
    if (after_word_) characters_ += ' ';
    after_word_ = true;
  }

  void add_word(Token word) {
    begin_word();
    paste1(word, characters_);
  }

  void add_module(NameNumber module) {
    begin_word();
    // A module without a definition is shown as "?"; the unnamed one is exempt and is shown by its
    // name.
    const bool missing = module != kUnnamedModule && meaning(module).equiv == nullptr;
    characters_ += nsprintf("#<%s@>", missing ? "?" : name_dir[module].text);
  }

  void add_symbol(Token token, bool escape) {
    // A raw byte is not escaped, whatever its character. The escape must be added before the token
    // that it protects.
    if (escape && token.kind() == TokenKind::byte) esc_certain_chars(token.front());
    spell(token, characters_);
    after_word_ = false;
  }

  // Only the quotes at the two ends are escaped: what is between them has been already.
  void add_string(Token string) {
    bool first = true;
    for (std::string_view rest = string.contents(); !rest.empty(); first = false) {
      // Once the token is taken, an empty `rest` means that it was the last one, the closing
      // quote.
      const Token token = take_token(rest);
      add_symbol(token, (first || rest.empty()) && spelling_ != Spelling::strings_intact);
    }
    after_word_ = false;
  }

  // Appends what must precede `c` inside a string of the current language.
  void esc_certain_chars(char c) {
    // C puts a backslash before a backslash or a double quote; the other languages double their
    // usual quote.
    if (is_c_like(params.language)) {
      if (c == '\\' || c == '"') characters_ += '\\';
    } else if (c == usual_quote()) {
      characters_ += c;
    }
  }

  const Spelling spelling_;
  std::string characters_;
  bool after_word_ = false;
};

}  // namespace

std::string str_to_mb(std::string_view text, Spelling spelling) {
  Speller speller(spelling);
  for (const Token unit : units(text)) speller.add(unit);
  return speller.characters();
}

void paste1(Token unit, std::string& characters) {
  // A string or constant is spelled from its contents without its delimiters, and no blanks or
  // escapes are added, so pasted pieces join directly.
  if (!unit.is_literal()) return spell(unit, characters);
  for (const Token token : tokens(unit.contents())) spell(token, characters);
}

char usual_quote() { return has_fortran_strings() ? '\'' : '"'; }

// A guard is a raw byte, which an escape that the author wrote never is.
std::string in_quotes(std::string_view characters, char quote) {
  const std::string spelling = as_tokens(characters);
  if (!is_c_like(params.language) && !has_fortran_strings()) return quote + spelling + quote;

  // In Fortran a quote is escaped by another one, so there the escape and the quote are the same
  // character.
  const char escape = is_c_like(params.language) ? '\\' : quote;
  std::string contents(1, quote);
  for (std::string_view rest = spelling; !rest.empty();) {
    const Token token = take_token(rest);
    // An escape with a quote or another escape after it is a pair that was there before. Both are
    // copied together, so in C the text \\" is read as an escaped backslash and then a bare quote,
    // which gets a guard.
    const bool escapes = token.is(escape) && (rest.starts_with(quote) || rest.starts_with(escape));
    // In C, a"b becomes a, a raw backslash, the quote and b; in Fortran the t of don't is preceded
    // by a raw quote and the quote itself.
    if (token.is(quote) && !escapes) contents += {tok::kRawByte, escape};
    contents += token.bytes();
    if (escapes) contents += take_token(rest).bytes();
  }
  return contents + quote;
}

std::string without_guards(std::string_view text) {
  std::string result;
  for (const Token token : tokens(text)) {
    // Raw bytes with any other character are not guards and are kept.
    const bool is_guard =
        token.kind() == TokenKind::raw_byte && is_one_of(token.operand(), "\\'\"");
    if (!is_guard) result += token.bytes();
  }
  return result;
}

}  // namespace mavo
