// The extractor's control codes: what the character after '@' can mean.
//
// The codes share one range with the one-byte tokens, so that the scanner can return either, and
// their order tells which part of a section each one begins.

#pragma once

#include "extractor/tokens.hpp"

namespace mavo {

namespace code {
inline constexpr char kIgnore = 0x00;  // "@>" and the formatter's commands.

// Commands inside a part.
inline constexpr char kLanguageSwitch = 0xAF;  // The letter follows; the next three are their own.
inline constexpr char kBeginFortran = 0xB0;
inline constexpr char kBeginRatfor = 0xB1;
inline constexpr char kBeginC = 0xB2;
inline constexpr char kVerbatim = 0xB4;
inline constexpr char kInvisibleComment = 0xB5;
inline constexpr char kCompilerDirective = 0xB7;
inline constexpr char kAsciiConstant = 0xC2;
inline constexpr char kVerbatimComment = 0xC3;
inline constexpr char kPreprocessorWord = 0xC4;  // "@#"
inline constexpr char kBeginBreakpoint = 0xC5;
inline constexpr char kInsertBreakpoint = 0xC6;
inline constexpr char kTexString = 0xC7;  // This and the next three all become kControlText.
inline constexpr char kXrefRoman = 0xC8;
inline constexpr char kXrefTypewriter = 0xC9;
inline constexpr char kXrefWildcard = 0xCA;
inline constexpr char kControlText = 0xCB;
inline constexpr char kNMode = 0xCC;
inline constexpr char kNoExpand = escape::kNoExpand;
inline constexpr char kLineInfo = escape::kLineInfo;

// Definitions that concern only the formatter.
inline constexpr char kFormat = 0xD0;
inline constexpr char kLimboText = 0xD3;
inline constexpr char kOperatorDefinition = 0xD4;
inline constexpr char kFormatterMacro = 0xD5;

// Commands that end the skipping of TeX text.
inline constexpr char kOutputFile = 0xD9;
inline constexpr char kOuterDefinition = 0xDA;
inline constexpr char kOuterUndefinition = 0xDB;
inline constexpr char kMacroDefinition = 0xDC;
inline constexpr char kIfdef = 0xDD;
inline constexpr char kIfndef = 0xDE;
inline constexpr char kIf = 0xDF;
inline constexpr char kElse = 0xE0;
inline constexpr char kElif = 0xE1;
inline constexpr char kEndif = 0xE2;
inline constexpr char kFor = 0xE3;
inline constexpr char kEndfor = 0xE4;
inline constexpr char kLine = 0xE5;
inline constexpr char kUndef = 0xE6;

// The code part, and the next section; the end of the input counts as one.
inline constexpr char kBeginCode = 0xE8;
inline constexpr char kModuleName = 0xE9;
inline constexpr char kNewModule = 0xEA;

// What the scanner finds besides commands and one-byte tokens.
inline constexpr char kIdentifier = 0x82;
inline constexpr char kMacroModuleName = 0x83;  // A name after "#<".
inline constexpr char kReadyTokens = 0x84;      // Tokens that are stored as they are.
inline constexpr char kEndOfScan = 0xE7;        // The end of a one-line text or of diverted input.
}  // namespace code

constexpr bool is_language_command(char c) {
  return c >= code::kLanguageSwitch && c <= code::kBeginC;
}

// Whether TeX text goes on, as far as the extractor cares, after this code.
constexpr bool continues_tex_text(char c) { return c < code::kOutputFile; }

// Whether this code ends the text of a definition.
constexpr bool ends_macro_text(char c) { return c >= code::kFormat || c == code::kNMode; }

// Whether this code ends a code text: a preprocessor command or the next section.
constexpr bool ends_code_text(char c) {
  return (c >= code::kIfdef && c <= code::kEndOfScan) || c == code::kNewModule;
}

// Fills the core's control-code table.
void ini_control_codes();

}  // namespace mavo
