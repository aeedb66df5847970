// Pass one: the document, section by section, into the token store.

#pragma once

namespace mavo {

// Reads the whole document. Definitions become macro texts and code parts become the texts of
// their modules; nothing is written yet.
void phase1();

}  // namespace mavo
