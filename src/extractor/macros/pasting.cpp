/*
 * Copies a finished expansion unit by unit to the end of the macro buffer, joins the operands
 * wherever a paste token turns up, and then moves the copy down over the original. Before that,
 * while the expansion is still being written, `append_paste_operand` puts in the arguments that
 * will be operands.
 */
#include "extractor/macros/pasting.hpp"

#include <string>

#include "extractor/macros/diagnostics.hpp"
#include "extractor/macros/spelling.hpp"
#include "extractor/scan/texts.hpp"
#include "extractor/tokens.hpp"

namespace mavo {
namespace {

// The copy of an expansion, which can take back its last token as a left operand.
class PastedText {
 public:
  // The mark is set even for an erased byte, which is not copied: a paste that follows then finds
  // an empty left operand and not the token before it.
  void append(Token unit) {
    last_ = macro_buffer.mark();
    if (!unit.is(tok::kErased)) macro_buffer.append(unit.bytes(), "two-byte token");
  }

  // Pastes the last token to the first of `rest`.
  void paste(std::string_view& rest) {
    if (last_ == nullptr || rest.empty())
      macro_err(Chain::shown, "! Missing argument to token-paste operation. Null assumed");
    if (last_ == nullptr) last_ = macro_buffer.mark();

    std::string characters;
    for (const Token left : units(macro_buffer.since(last_))) paste1(left, characters);
    if (!rest.empty()) paste1(take_unit(rest), characters);

    // Both spellings are in `characters` by now, so the left operand can go. Appending the new
    // units one by one makes the last of them the left operand of the next paste.
    macro_buffer.rewind(last_);
    const std::string pasted = retokenize(characters);
    for (const Token unit : units(pasted)) append(unit);
  }

 private:
  MacroBuffer::Mark last_ = nullptr;
};

}  // namespace

void append_paste_operand(std::string_view argument) {
  const MacroBuffer::Mark start = macro_buffer.mark();
  for (const Token unit : units(argument))
    if (!unit.is(tok::kErased)) macro_buffer.append(unit.bytes(), "argument tokens");
  if (macro_buffer.since(start).empty()) macro_buffer.append(tok::kErased, "null character");
}

void copy_and_paste(MacroBuffer::Mark start) {
  const MacroBuffer::Mark copy = macro_buffer.mark();
  PastedText text;
  for (std::string_view rest = macro_buffer.since(start); !rest.empty();) {
    const Token unit = take_unit(rest);
    if (unit.is(tok::kPaste)) {
      text.paste(rest);
    } else {
      text.append(unit);
    }
  }
  macro_buffer.move_down(copy, start);
}

}  // namespace mavo
