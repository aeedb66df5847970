// The built-in functions that decide, and the two with which a document objects.
//
// A conditional expands only its condition. The branch it takes is handed on as it was written and
// the others are never looked at, which is what lets a recursive macro come to an end.

#include <cstdint>
#include <string>
#include <utility>

#include "core/messages.hpp"
#include "extractor/macros/buffer.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/macros/eval.hpp"
#include "extractor/macros/handlers.hpp"
#include "extractor/macros/macs.hpp"
#include "extractor/macros/spelling.hpp"
#include "extractor/macros/token_text.hpp"
#include "extractor/token_store.hpp"

namespace mavo {
namespace {

void choose_by_definition(std::string_view name, std::string_view if_defined,
                          std::string_view if_not, const char* what) {
  const auto macro = leading_identifier(name);
  if (!macro)
    return macro_err(Chain::shown, "! First argument of $IFDEF or $IFNDEF must be a macro");
  macro_buffer.append(is_defined(*macro) ? if_defined : if_not, what);
}

}  // namespace

void i_if_(Arguments args) {
  macro_buffer.append(eval(xmac_text(args[0])) ? args[1] : args[2], "_if_");
}

void i_ifelse_(Arguments args) {
  const std::string first(xmac_text(args[0]));
  macro_buffer.append(first == xmac_text(args[1]) ? args[2] : args[3], "_ifelse_");
}

void i_ifcase_(Arguments args) {
  const std::int64_t index = std::int64_t{neval(xmac_text(args[0]))} + 1;
  const std::size_t last = args.count() - 1;
  const bool listed = index > 0 && std::cmp_less(index, last);
  macro_buffer.append(args[listed ? static_cast<std::size_t>(index) : last], "copy_nth_arg");
}

void i_ifdef_(Arguments args) { choose_by_definition(args[0], args[1], args[2], "ifdef"); }

void i_ifndef_(Arguments args) { choose_by_definition(args[0], args[2], args[1], "ifndef"); }

void i_assert_(Arguments args) {
  if (eval(xmac_text(args[0]))) return;
  macro_err(Chain::hidden, "! $ASSERT(%s) failed", str_to_mb(args[0]));
  fatal(Origin::macros, "", "Processing ABORTED!");
}

void i_error_(Arguments args) {
  if (!expect_literal("$ERROR", args[0])) return;
  const std::string argument = without_guards(args[0]);
  std::string text;
  paste1(first_unit(argument), text);
  macro_err(Chain::hidden, "%cUSER ERROR:  %s", beep(1), text);
}

}  // namespace mavo
