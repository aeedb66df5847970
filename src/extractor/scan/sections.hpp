// Pass one: the document, section by section, into the token store.
//
// A section is TeX text, then definitions, then code; any of them may be missing. The reader of
// each part returns the command that ended it, which is the one that begins the next.

#pragma once

namespace mavo {

// Reads the whole document. Definitions become macro texts and code parts become the texts of
// their modules; nothing is written yet.
void phase1();

}  // namespace mavo
