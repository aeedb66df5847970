// The byte code in which the extractor keeps program text.
//
// Pass one turns code and definitions into token texts; pass two, the macro processor and the
// Ratfor translator read them back. The first byte of a token tells its kind and its length:
//
//   00-7F  one byte: a character, an operator or a delimiter; but a dot operator takes one more
//          byte, and an escape takes a sub-code and that sub-code's operands
//   80-A7  two bytes: an identifier
//   A8-CF  two bytes: a reference to a module (a line mark always follows)
//   D0 00  eight bytes: a line mark, with the line number and the name of the file
//   D0-F7  two bytes: a section mark (a line mark always follows)
//   FE     two bytes: a source byte that must not be taken for a token (UTF-8, control bytes)
//   FF     two bytes: a parameter of a macro
//
// The code has no modes. What stands between the delimiters of a string is tokens too (verbatim
// text and meta-comments are strings that hold identifiers), so a text is never searched for a
// byte: it is stepped through with first_token, first_unit or the ranges below.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/input/marks.hpp"

namespace mavo {

// The one-byte tokens that do not stand for themselves.
namespace tok {
inline constexpr char kErased = 0x00;  // Also the last byte of a kept comment or a directive.
inline constexpr char kDecrement = 0x01;
inline constexpr char kString = 0x02;    // Opens and closes a string.
inline constexpr char kConstant = 0x03;  // Opens and closes a constant.
inline constexpr char kAnd = 0x04;
inline constexpr char kPower = 0x05;
inline constexpr char kDirective = 0x06;  // Begins and ends a compiler directive, inside a string.
inline constexpr char kTab = 0x07;
inline constexpr char kEllipsis = 0x08;
inline constexpr char kScope = 0x09;
inline constexpr char kNewline = 0x0A;
inline constexpr char kIncrement = 0x0B;
inline constexpr char kBeginFormat = 0x0C;
inline constexpr char kEndFormat = 0x0D;
inline constexpr char kEscape = 0x0E;  // A sub-code follows.
inline constexpr char kBeginMeta = 0x0F;
inline constexpr char kShiftRight = 0x10;
inline constexpr char kShiftLeft = 0x12;
inline constexpr char kDotOperator = 0x13;  // The row of the dot-operator table follows.
// A ';' that the author typed in fixed-form Fortran: the reader's mark, passed on.
inline constexpr char kTypedSemicolon = mavo::kTypedSemicolon;
inline constexpr char kConcatenate = 0x16;
inline constexpr char kEndMeta = 0x17;
inline constexpr char kArrow = 0x19;
inline constexpr char kNotEqual = 0x1A;
inline constexpr char kPaste = 0x1B;
inline constexpr char kLessEqual = 0x1C;
inline constexpr char kGreaterEqual = 0x1D;
inline constexpr char kEqual = 0x1E;
inline constexpr char kOr = 0x1F;
inline constexpr char kJoin = 0x7F;

// Languages that lack one of these operators give its byte another meaning.
inline constexpr char kNeqv = kEllipsis;
inline constexpr char kEqv = kArrow;
inline constexpr char kBeginTexComment = kOr;
inline constexpr char kEndTexComment = kPower;

// The first bytes of the longer tokens.
inline constexpr char kFirstIdentifier = 0x80;
inline constexpr char kFirstModule = 0xA8;
inline constexpr char kFirstMark = 0xD0;
inline constexpr char kRawByte = 0xFE;
inline constexpr char kParameter = 0xFF;
}  // namespace tok

// The sub-codes that follow tok::kEscape. Any other sub-code is the bit of the new language.
namespace escape {
inline constexpr char kOutputFile = 0x00;  // Operands: 1 for "@O" else 0, and the name's token.
inline constexpr char kNoExpand = 0xCD;    // The next identifier is not a macro call.
inline constexpr char kLineInfo = 0xCE;    // Operand: the new value of the line-information switch.
inline constexpr char kPlainText = 0xF0;   // Both ends of a code text.
inline constexpr char kNModeText = 0xF1;   // Both ends of a code text that was read in N mode.
}  // namespace escape

enum class TokenKind : std::uint8_t {
  byte,  // Any one-byte token.
  dot_operator,
  escape,
  identifier,
  module_reference,
  section_mark,
  line_mark,
  raw_byte,
  parameter,
  string,    // A whole string with its delimiters; only from first_unit.
  constant,  // A whole constant with its delimiters.
};

// A view of one token, or of one whole string or constant, inside a token text.
class Token {
 public:
  constexpr Token(TokenKind kind, std::string_view bytes)
      : start_(bytes.data()), size_(static_cast<std::uint32_t>(bytes.size())), kind_(kind) {}

  constexpr TokenKind kind() const { return kind_; }
  constexpr std::string_view bytes() const { return {start_, size_}; }
  constexpr std::size_t size() const { return size_; }
  constexpr char front() const { return *start_; }

  // Whether this is the given one-byte token.
  constexpr bool is(char byte) const { return kind_ == TokenKind::byte && front() == byte; }
  constexpr bool is_identifier() const { return kind_ == TokenKind::identifier; }
  constexpr bool is_parameter() const { return kind_ == TokenKind::parameter; }
  constexpr bool is_string() const { return kind_ == TokenKind::string; }
  constexpr bool is_constant() const { return kind_ == TokenKind::constant; }
  constexpr bool is_literal() const { return is_string() || is_constant(); }

  // The tokens between the delimiters of a string or constant.
  constexpr std::string_view contents() const { return bytes().substr(1, size() - 1 - closed_); }

  // The second byte: a dot operator's row, an escape's sub-code, a parameter's index, or the
  // source byte of a raw byte.
  constexpr char operand() const { return at(1); }

  // The number of the name record of an identifier or a module reference.
  constexpr std::uint16_t name() const {
    return number(0, is_identifier() ? tok::kFirstIdentifier : tok::kFirstModule);
  }
  constexpr std::uint16_t section() const { return number(0, tok::kFirstMark); }

  // The line of a line mark, and the name record of its file.
  constexpr std::uint32_t line() const { return number(2, 0) * 0x10000U + number(4, 0); }
  constexpr std::uint16_t file() const { return number(6, 0); }

  // The flag of a line-information or output-file escape, and the latter's name record.
  constexpr bool flag() const { return at(2) != 0; }
  constexpr std::uint16_t output_file() const { return number(3, tok::kFirstIdentifier); }

 private:
  friend constexpr Token first_literal(std::string_view text);

  // A token that the end of its text cut short reads as if zeros followed.
  constexpr char at(std::size_t i) const { return i < size() ? start_[i] : '\0'; }
  constexpr std::uint16_t number(std::size_t i, char base) const {
    return static_cast<std::uint16_t>((at(i) - base) * 256 + at(i + 1));
  }

  // Two words, so that a token travels in registers.
  const char* start_;
  std::uint32_t size_;
  TokenKind kind_;
  bool closed_ = false;
};

// Whether a token that begins with this byte ends with it.
constexpr bool is_whole_token(char first) {
  if (first >= ' ') return first < tok::kFirstIdentifier;
  return first != tok::kDotOperator && first != tok::kEscape;
}

// Whether a text begins with an identifier.
constexpr bool at_identifier(std::string_view text) {
  return text.size() > 1 && text[0] >= tok::kFirstIdentifier && text[0] < tok::kFirstModule;
}

// The part of first_token that deals with the rarer kinds.
constexpr Token first_long_token(std::string_view text) {
  const auto take = [text](TokenKind kind, std::size_t n) {
    return Token(kind, text.substr(0, n));
  };
  const char first = text.front();
  const char second = text.size() > 1 ? text[1] : '\0';
  if (first == tok::kDotOperator) return take(TokenKind::dot_operator, 2);
  if (first == tok::kEscape) {
    if (second == escape::kOutputFile) return take(TokenKind::escape, 5);
    return take(TokenKind::escape, second == escape::kLineInfo ? 3 : 2);
  }
  if (first < tok::kFirstModule) return take(TokenKind::identifier, 2);
  if (first < tok::kFirstMark) return take(TokenKind::module_reference, 2);
  if (first == tok::kFirstMark && second == 0) return take(TokenKind::line_mark, 8);
  if (first == tok::kRawByte) return take(TokenKind::raw_byte, 2);
  if (first == tok::kParameter) return take(TokenKind::parameter, 2);
  return take(TokenKind::section_mark, 2);
}

// The token that a non-empty text begins with. A string or constant comes in pieces: its
// delimiters are one-byte tokens.
constexpr Token first_token(std::string_view text) {
  const char first = text.front();
  if (is_whole_token(first)) return {TokenKind::byte, {text.data(), 1}};
  if (at_identifier(text)) return {TokenKind::identifier, {text.data(), 2}};
  if (first == tok::kParameter && text.size() > 1) return {TokenKind::parameter, {text.data(), 2}};
  return first_long_token(text);
}

// The string or constant that a text begins with. One that is never closed runs to the end.
constexpr Token first_literal(std::string_view text) {
  const char delimiter = text.front();
  std::size_t end = 1;
  while (end < text.size() && text[end] != delimiter)
    end += is_whole_token(text[end]) ? 1 : first_long_token(text.substr(end)).size();
  Token literal(delimiter == tok::kString ? TokenKind::string : TokenKind::constant,
                text.substr(0, end + 1));
  literal.closed_ = end < text.size();
  return literal;
}

// Like first_token, but a string or constant comes whole.
constexpr Token first_unit(std::string_view text) {
  const bool is_literal = text.front() == tok::kString || text.front() == tok::kConstant;
  return is_literal ? first_literal(text) : first_token(text);
}

// Remove the first token, or unit, from a non-empty text and return it.
constexpr Token take_token(std::string_view& text) {
  const Token token = first_token(text);
  text.remove_prefix(token.size());
  return token;
}
constexpr Token take_unit(std::string_view& text) {
  const Token unit = first_unit(text);
  text.remove_prefix(unit.size());
  return unit;
}

// Removes the identifier that a text begins with, and returns its name.
constexpr std::uint16_t take_identifier(std::string_view& text) {
  const Token identifier(TokenKind::identifier, {text.data(), 2});
  text.remove_prefix(identifier.size());
  return identifier.name();
}

// The one-byte tokens that some reader has nothing to do with, and so may take a run at a time.
class PlainTokens {
 public:
  // Those that `is_plain` accepts, but never the delimiter of a string or constant.
  constexpr explicit PlainTokens(bool (*is_plain)(char)) {
    for (char c = 0; c < tok::kFirstIdentifier; ++c)
      plain_[c] = is_whole_token(c) && c != tok::kString && c != tok::kConstant && is_plain(c);
  }

  constexpr bool contains(char byte) const { return plain_[byte]; }

  // Removes the run that `text` begins with, and returns it.
  constexpr std::string_view take(std::string_view& text) const {
    std::size_t size = 0;
    while (size < text.size() && contains(text[size])) ++size;
    const std::string_view run(text.data(), size);
    text.remove_prefix(size);
    return run;
  }

 private:
  std::array<bool, 256> plain_{};
};

// What tokens() and units() return: a range that is its own iterator.
template <Token (*First)(std::string_view)>
class TokenRange {
 public:
  struct End {};

  constexpr explicit TokenRange(std::string_view text) : rest_(text) { ++*this; }

  constexpr TokenRange begin() const { return *this; }
  constexpr End end() const { return {}; }
  constexpr Token operator*() const { return current_; }
  constexpr bool operator!=(End /*end*/) const { return current_.size() != 0; }
  constexpr TokenRange& operator++() {
    current_ = rest_.empty() ? Token(TokenKind::byte, {}) : First(rest_);
    rest_.remove_prefix(current_.size());
    return *this;
  }

 private:
  std::string_view rest_;
  Token current_{TokenKind::byte, {}};
};

// for (Token token : tokens(text)) visits every token; units(text) takes literals whole.
constexpr auto tokens(std::string_view text) { return TokenRange<first_token>(text); }
constexpr auto units(std::string_view text) { return TokenRange<first_unit>(text); }

// The bytes of a freshly made token; usable wherever a token text is.
template <std::size_t N>
struct TokenBytes {
  std::array<char, N> bytes;
  constexpr operator std::string_view() const { return {bytes.data(), N}; }
};

// A 16-bit number, high byte first, with `base` added to that byte.
constexpr TokenBytes<2> two_bytes(std::size_t number, char base = 0) {
  return {{static_cast<char>(base + (number >> 8)), static_cast<char>(number)}};
}

constexpr TokenBytes<2> identifier_token(std::size_t name) {
  return two_bytes(name, tok::kFirstIdentifier);
}
constexpr TokenBytes<2> module_token(std::size_t name) {
  return two_bytes(name, tok::kFirstModule);
}
constexpr TokenBytes<2> section_token(std::size_t section) {
  return two_bytes(section, tok::kFirstMark);
}
constexpr TokenBytes<8> line_token(std::uint32_t line, std::size_t file) {
  const auto high = two_bytes(line >> 16).bytes;
  const auto low = two_bytes(line).bytes;
  const auto name = two_bytes(file).bytes;
  return {{tok::kFirstMark, 0, high[0], high[1], low[0], low[1], name[0], name[1]}};
}
constexpr TokenBytes<2> parameter_token(std::size_t index) {
  return {{tok::kParameter, static_cast<char>(index)}};
}

// Whether a byte of ordinary text needs tok::kRawByte before it. A newline is its own token.
constexpr bool is_raw_byte(char c) { return (c < ' ' && c != '\n') || c >= tok::kJoin; }

// Ordinary text (a module name, the value of an environment variable) as the tokens that spell
// it, fit to stand inside a string.
inline std::string as_tokens(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (is_raw_byte(c)) result += tok::kRawByte;
    result += c;
  }
  return result;
}

// The contents of a string as ordinary text: the inverse of as_tokens. Tokens that are not
// characters keep their bytes.
inline std::string as_text(std::string_view contents) {
  std::string result;
  for (const Token token : tokens(contents))
    result += token.bytes().substr(token.kind() == TokenKind::raw_byte ? 1 : 0);
  return result;
}

}  // namespace mavo
