// The text builder: scanner results in, token texts out.

#pragma once

#include <string>
#include <string_view>

#include "core/names.hpp"
#include "extractor/scan/scanner.hpp"
#include "extractor/token_store.hpp"

namespace mavo {

// A text that has been stored, and the command that ended it.
struct ScannedText {
  TEXT_INFO* text = nullptr;
  Lexeme next_control;
};

// Reads code of `module` up to the next preprocessor command or section.
ScannedText scan_code_text(NameNumber module);

// Reads the definition after "@m", "@d" or "@u" in a definition part. There is no text when the
// definition had no name.
ScannedText app_macro(char command);

// Reads the rest of the line, the condition of an "@#if", and returns its tokens.
std::string_view scan_condition();

// The tokens that the scanner makes of `characters`, read as a one-line macro text. The token
// store and the input are left as they were.
std::string retokenize(std::string_view characters);

}  // namespace mavo
