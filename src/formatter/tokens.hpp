// The tokens from which typeset code is made.
//
// A token has 16 bits. It is a byte to be written as it stands, an instruction to the writer, the
// number of a name, or the number of a text (a list of tokens) to be expanded in its place. The
// instructions lie above the bytes, so no byte of a document can be taken for one.

#pragma once

#include <cstddef>
#include <cstdint>

#include "core/memory_table.hpp"

namespace mavo {

using Token = std::uint16_t;

// The number of a finished text in the token memory. Text 0 is always empty.
enum class Text : std::uint16_t { empty = 0 };

namespace tok {

// The one byte that is not written.
inline constexpr Token kNothing = 0;

inline constexpr Token kControlBase = 256;

// Instructions to the writer. The low byte is what a trace shows of those that have no name there.
inline constexpr Token BEGIN_LANGUAGE = kControlBase + 14;  // A language's index follows.
inline constexpr Token copy_mode = kControlBase + 171;      // Begins or ends a comment's text.
inline constexpr Token OUTPUT_OFF = kControlBase + 173;
inline constexpr Token OUTPUT_ON = kControlBase + 174;
inline constexpr Token OUTPUT_SKIP = kControlBase + 175;   // Off; the file's name and a 0 follow.
inline constexpr Token protect_code = kControlBase + 193;  // Switches "\protect" on or off.
inline constexpr Token MATHBIN = kControlBase + 229;      // Opens a group set as a binary operator.
inline constexpr Token COMPONENT = kControlBase + 230;    // The next name has no font of its own.
inline constexpr Token META_TOGGLE = kControlBase + 231;  // Begins or ends a meta comment.

// Layout. These are consecutive, and of the three breaks the later is the stronger.
inline constexpr Token CCANCEL = kControlBase + 232;  // Like CANCEL, and drops blanks too.
inline constexpr Token CANCEL = kControlBase + 233;   // Drops the breaks on both sides of it.
inline constexpr Token INDENT = kControlBase + 234;
inline constexpr Token OUTDENT = kControlBase + 235;
inline constexpr Token OPT = kControlBase + 236;     // A break in math; its penalty digit follows.
inline constexpr Token BACKUP = kControlBase + 237;  // Sets this line one indentation further left.
inline constexpr Token BREAK = kControlBase + 238;   // A blank at which the line may break.
inline constexpr Token FORCE = kControlBase + 239;   // A new line.
inline constexpr Token FFORCE = kControlBase + 240;  // A new line after some vertical space.

inline constexpr Token QUIT = kControlBase + 241;  // Ends what the writer was asked to write.

}  // namespace tok

// Each kind of token that carries a number has a range of its own.
inline constexpr Token kTokenRange = kNumberLimit;
inline constexpr Token IDENT_BASE = 1 * kTokenRange;
inline constexpr Token RESERVED_BASE = 2 * kTokenRange;
inline constexpr Token MODULE_NAME_BASE = 3 * kTokenRange;
inline constexpr Token TEXT_REF_BASE = 4 * kTokenRange;
inline constexpr Token INNER_TEXT_REF_BASE = 5 * kTokenRange;

// The ranges, in order. A plain token is a byte or an instruction.
enum class TokenKind : std::uint8_t { plain, identifier, reserved, module_name, text, inner_text };

constexpr TokenKind kind_of(Token token) { return static_cast<TokenKind>(token / kTokenRange); }

constexpr bool is_byte(Token token) { return token < tok::kControlBase; }

constexpr bool is_text_ref(Token token) { return token >= TEXT_REF_BASE; }

// The byte that a plain token stands for.
constexpr char low_byte(Token token) { return static_cast<char>(token); }

// The index of the name record in an identifier, reserved-word or module-name token.
constexpr std::uint16_t name_index(Token token) { return token % kTokenRange; }

// The text that a reference of either kind stands for.
constexpr Text referenced_text(Token token) { return static_cast<Text>(token % kTokenRange); }

// Tokens for the name record with this index.
constexpr Token identifier_token(std::size_t index) {
  return static_cast<Token>(IDENT_BASE + index);
}
constexpr Token reserved_token(std::size_t index) {
  return static_cast<Token>(RESERVED_BASE + index);
}
constexpr Token module_token(std::size_t index) {
  return static_cast<Token>(MODULE_NAME_BASE + index);
}

// A reference to a text, and one that expands it as part of a paragraph, without line breaks.
constexpr Token text_ref(Text text) {
  return static_cast<Token>(TEXT_REF_BASE + static_cast<Token>(text));
}
constexpr Token inner_text_ref(Text text) {
  return static_cast<Token>(INNER_TEXT_REF_BASE + static_cast<Token>(text));
}

}  // namespace mavo
