// The output stack: where pass two is in each of the texts it has begun to write.
//
// A level reads either a module, text after text, or a loose run of tokens: a macro's expansion,
// or something that the Ratfor translator saved. Pass two, the macro processor (for the arguments
// of a call) and the translator all take their tokens from the top level.
//
// Besides its text, a level remembers the settings to go back to. Each section of a module starts
// afresh from those in force where the module was called, and when a level ends, the language of
// the level below returns.

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/languages.hpp"
#include "core/names.hpp"
#include "extractor/pass_two.hpp"
#include "extractor/source_lines.hpp"

namespace mavo {

// Allocates the stack from row "kt".
void ini_output_stack();

// The number of levels on the stack.
std::size_t output_depth();

// Pushes a level that reads a copy of `tokens`, so the caller's buffer is free again at once. The
// tokens come from the document's `lines`, or all from one `place`; without either, from where the
// levels below them stand.
void push_level(std::string_view tokens);
void push_level(std::string_view tokens, const LineNotes& lines);
void push_level(std::string_view tokens, SourceLine place);

// Pushes a module. One that was never defined is reported, and a call of $STUB stands in for it.
void x_mod_a(NameNumber module);

// Moves on from a finished text, to the module's next text or else to the level below. False when
// that leaves the stack empty.
bool pop_level();

// Tells a level apart from those that later take its place on the stack.
struct LevelId {
  std::size_t depth;
  std::uint64_t serial;
};
LevelId top_level();
bool is_on_stack(LevelId level);

// Goes on in another language, up to the end of the section or of the top level.
void opn_output_file(Language language);

// Makes the sections that are still to come write the current language to its current file.
void keep_output_file();

}  // namespace mavo
