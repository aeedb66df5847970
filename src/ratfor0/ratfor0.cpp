// What stands in for the Ratfor translator in the programs that are built without it.
//
// The formatter typesets Ratfor and never translates it, so there Ratfor is allowed. `mavogen0`
// refuses every request for it, and so never reaches the entry points that only translation uses.

#include "core/messages.hpp"
#include "core/program.hpp"
#include "core/translator.hpp"

namespace mavo {
namespace {

[[noreturn]] void bad_call(std::string_view name) {
  confusion(name, "This function shouldn't be called");
}

}  // namespace

void is_Rat_present() { Rat_is_loaded = in_formatter(); }

bool Rat_OK(std::string_view consequence) {
  if (!Rat_is_loaded) err0_print(Origin::ratfor, "Ratfor is not loaded.  %s", consequence);
  return Rat_is_loaded;
}

void alloc_Rat() {}

void ini_RAT_tokens(Language) {
  if (!Rat_is_loaded) bad_call("ini_RAT_tokens");
}

void cp_fcn_body() { bad_call("cp_fcn_body"); }

LabelCheck chk_lbl(NameNumber) { bad_call("chk_lbl"); }

std::string_view current_unit_name() {
  confusion("_routine_", "Language shouldn't be Ratfor here");
}

void x_unroll() {
  Rat_OK(
      "Therefore, the _DO macro cannot be used, since it relies on some Ratfor features (sorry)");
}

void report_in_ratfor(Severity, std::string_view) { bad_call("RAT_error"); }

}  // namespace mavo
