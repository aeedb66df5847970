// The operators that begin with '#' in the text of an internal macro. Most are only checked and
// stored here, to act when the macro is expanded; "#:0" and "#!" can act at once.

#pragma once

#include "extractor/scan/scanner.hpp"
#include "extractor/token_store.hpp"

namespace mavo {

// Reads what follows a '#' and appends the operator. Returns the result that ends the macro's
// text, if it ran into that; otherwise kNothing.
Lexeme store_hash_operator(TokenStore& store);

}  // namespace mavo
