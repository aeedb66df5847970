// Strings and constants on their way into the token store.

#pragma once

#include "extractor/scan/scanner.hpp"
#include "extractor/token_store.hpp"

namespace mavo {

// Appends a string or constant that the scanner found, in a form that the language can take.
void store_literal(TokenStore& store, const Lexeme& literal);

}  // namespace mavo
