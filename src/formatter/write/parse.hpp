// Code to scraps. Outer code is a code part or the body of a definition; inner code stands between
// bars, in TeX text, in a module name or in a comment.
//
// These nest: outer code holds comments, a comment holds inner code, and either kind of code may
// hold an "@#" command. Whatever is nested is translated on the spot and becomes part of a single
// scrap, which the grammar of the surrounding code passes over.

#pragma once

#include "formatter/tokens.hpp"

namespace mavo {

// Turns outer code into scraps, from `next_control` up to the next command that ends code.
void outr_parse();

// The same for the rest of a code part, with its module names and "@#" commands.
void parse_code_part();

// With `loc` after the opening bar: reads inner code and returns its translation. `next_control` is
// left at the token that ended it, which ought to be the other bar.
Text C_translate();

// Reads the token after a module name or the heading of a code part. In the alternative input mode
// that is the start of a meta comment, since the code is to be copied as written.
void resume_after_name();

}  // namespace mavo
