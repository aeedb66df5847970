#include "ratfor/cases.hpp"

#include <unordered_set>
#include <utility>

#include "core/scoped.hpp"
#include "core/translator.hpp"
#include "extractor/write/output_state.hpp"
#include "ratfor/delimiters.hpp"
#include "ratfor/keywords.hpp"
#include "ratfor/look_ahead.hpp"
#include "ratfor/saving.hpp"
#include "ratfor/statements.hpp"

namespace mavo::ratfor {
namespace {

// Reads the heads of the cases of one switch, and sees that no two are the same.
class CaseHeads {
 public:
  Case read_case() {
    const Construct level(Cmd::case_);
    Case result{.case_txt = bare(save_item(':'))};
    if (!values_.insert(result.case_txt).second)
      RAT_error(Severity::error, "Duplicate case value in switch");
    return result;
  }

  Case read_default() {
    const Construct level(Cmd::default_);
    if (std::exchange(has_default_, true))
      RAT_error(Severity::error, "Only one default allowed per switch");
    Case result{.is_default = true, .label = new_label()};
    char_after(':');
    return result;
  }

 private:
  std::unordered_set<std::string> values_;
  bool has_default_ = false;
};

void not_switch(std::string_view keyword) {
  RAT_error(Severity::error, "Misplaced keyword: \"%s\" must be used only inside \"switch\"",
            keyword);
}

// What precedes the first case is never written, so a case that is buried there, in a block or in
// the body of "$DO", would be lost without a word.
void report_buried_case(std::string_view unreachable) {
  for (const Token token : units(unreachable)) {
    if (is_word(token, id_switch)) return;
    if (is_word(token, id_case)) return x_case();
    if (is_word(token, id_default)) return x_default();
  }
}

}  // namespace

Cases read_cases() {
  open_block();
  const Scoped level(brace_level, brace_level + 1);
  const Scoped protection(output.mac_protected);
  DelimitedScan scan(kBraces, kParentheses);
  CaseHeads heads;
  Cases cases;
  std::string unreachable;
  for (;;) {
    const Token token = scan.next_required();
    if (scan.finished()) {
      skip(token);
      report_buried_case(unreachable);
      return cases;
    }
    // A case in an inner block belongs to an inner switch.
    if (scan.depth() == 1 && is_word(token, id_case, id_default)) {
      skip(token);
      cases.push_back(is_word(token, id_case) ? heads.read_case() : heads.read_default());
    } else if (cases.empty()) {
      keep(token, unreachable);
    } else {
      keep(token, cases.back().txt);
    }
  }
}

void x_case() { not_switch("case"); }
void x_default() { not_switch("default"); }

}  // namespace mavo::ratfor
