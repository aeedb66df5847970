// Which occurrences of a name are worth a cross-reference, and what the marks before it do to it.
//
// The index would drown in reserved words and one-letter names, so those are recorded only where
// they are defined or where the author asks for it.

#pragma once

#include "core/names.hpp"
#include "formatter/scan/codes.hpp"

namespace mavo {

// Off while the names come from a C header that is not to be indexed. They may still become types.
inline bool references_wanted = true;

// Whether `name` is a reserved word of the current language, with a category in the grammar.
bool is_reserved_word(const NAME_ENTRY& name);

// Records one occurrence of an identifier or index entry, and uses up the marks that wait for it.
void new_xref(NAME_ENTRY& name);

// Enters and records the token just read, an identifier or the text of an index entry.
NAME_ENTRY& xref_token(Code token);

// Makes `name` the name of a type from here on, and records its definition.
void xref_type_name(NAME_ENTRY& name);

// Records a use of the module whose name was just read.
void xref_module_use();

// Warns of the modules that were never defined or never used.
void mod_check();

}  // namespace mavo
