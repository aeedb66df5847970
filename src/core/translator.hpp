// The way to the Ratfor translator.
//
// `mavogen` links the translator itself. The other programs link a stub, which lets the formatter
// typeset Ratfor and makes `mavogen0` refuse it.

#pragma once

#include <string_view>

#include "core/format.hpp"
#include "core/languages.hpp"
#include "core/messages.hpp"
#include "core/names.hpp"

namespace mavo {

// Sets `Rat_is_loaded`.
void is_Rat_present();

// Whether Ratfor may be used. If not, reports that, with `consequence` as the second sentence.
bool Rat_OK(std::string_view consequence);

// Start-up: the translator's tables, and its words in one dialect.
void alloc_Rat();
void ini_RAT_tokens(Language dialect);

// Translates a block whose '{' has just been read, up to and including its '}'.
void cp_fcn_body();

// Looks whether a ':' follows the identifier just read. If so, deals with both, as the name of the
// construct that comes next or as ordinary code, and says which.
enum class LabelCheck { no_label, plain, construct };
LabelCheck chk_lbl(NameNumber name);

// The program unit being translated; empty when there is none.
std::string_view current_unit_name();

// The expander of "$UNROLL".
void x_unroll();

// Reports an error or a warning on the console and in the code.
void report_in_ratfor(Severity severity, std::string_view text);

template <class... Values>
void RAT_error(Severity severity, Format format, const Values&... values) {
  report_in_ratfor(severity, nsprintf(format, values...));
}

}  // namespace mavo
