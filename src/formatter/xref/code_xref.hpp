// The first pass's reading of code.
//
// Apart from recording names, this pass has to learn which of them are types, since the grammar
// cannot tell a declaration from a product without knowing.

#pragma once

namespace mavo {

// Cross-references outer code and its comments, from `next_control` up to a token that ends code.
void outr_xref();

// With `loc` after a '|': cross-references the code up to the closing bar or the end of the
// section, whichever `next_control` then holds.
void inner_xref();

}  // namespace mavo
