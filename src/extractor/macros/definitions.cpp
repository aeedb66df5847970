// The built-in functions that make, remove and show macros while the code is being written.

#include <string>

#include "core/console.hpp"
#include "core/messages.hpp"
#include "extractor/macros/buffer.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/macros/handlers.hpp"
#include "extractor/macros/macro_text.hpp"
#include "extractor/macros/macs.hpp"
#include "extractor/macros/spelling.hpp"
#include "extractor/macros/token_text.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/token_store.hpp"

namespace mavo {
namespace {

// $DUMPDEF follows each definition with a trial expansion.
bool xflag = true;

// "($0,$1,...)"
std::string parameter_list(const TEXT_INFO& macro) {
  // With nargs 2 the loop leaves "$0,$1,". A variable macro then gives "($0,$1,...)", while a
  // fixed one turns its last comma into the parenthesis and gives "($0,$1)". A fixed macro without
  // parameters gives an empty string.
  std::string list;
  for (int i = 0; i < macro.nargs; ++i) list += nsprintf("$%d,", i);
  if (macro.var_args) return '(' + list + "...)";
  if (list.empty()) return list;
  list.back() = ')';
  return '(' + list;
}

void show_expansion(NameNumber name, std::string_view rest) {
  // The arguments are spelled out before the expansion, because xmacro() takes them off `rest`.
  // What it leaves there is reported as extra text.
  const std::string arguments = str_to_mb(rest);
  const std::string expansion = str_to_mb(xmacro(name, rest));
  print("%s%s = %s\n", output_spelling(name), arguments, expansion);
  if (!rest.empty()) err0_print(Origin::macros, "Extra text after macro call");
}

void show_definition(std::string_view call) {
  if (xflag) print_char('\n');
  // Blanks go first, since the name is looked for only at the very front.
  while (take_if(call, ' ') || take_if(call, tok::kTab) || take_if(call, tok::kNewline)) {
  }

  const auto name = leading_identifier(call);
  const TEXT_INFO* const macro = name ? mac_lookup(*name) : nullptr;
  if (macro == nullptr) return print("NOT DUV MACRO:  %s\n", str_to_mb(call));

  print("%s%s = %s\n", output_spelling(*name), parameter_list(*macro),
        macro->kind == TextKind::internal_fcn ? "<built-in>" : str_to_mb(macro->body()));
  // Without the name, `call` begins at the arguments, as show_expansion() expects.
  take_token(call);
  if (xflag) show_expansion(*name, call);
}

}  // namespace

void i_define_(Arguments args) { app_dmacro(args[0]); }

void i_undef_(Arguments args) {
  if (args[0].size() < 2) return macro_err(Chain::shown, "! Invalid argument to $UNDEF(...)");
  const auto name = leading_identifier(args[0]);
  if (!name) return macro_err(Chain::shown, "! $UNDEF(...) flushed; must start with identifier");
  undef(*name);
}

// If there is no such macro, the result is -1 after the message, so the expansion still receives a
// number. For a variable macro the count leaves out the "..." part.
void i_nargs_(Arguments args) {
  const auto name = leading_identifier(args[0]);
  const TEXT_INFO* const macro = name ? mac_lookup(*name) : nullptr;
  if (macro == nullptr) macro_err(Chain::shown, "! Argument of $NARGS is not a DUV macro");
  macro_buffer.put_long(macro != nullptr ? macro->nargs : -1, "long");
}

void i_dumpdef_(Arguments args) {
  for (const std::string_view call : args.from(0)) show_definition(call);
}

void i_xflag_(Arguments args) {
  const auto number = leading_literal(args[0], tok::kConstant);
  if (!number) return macro_err(Chain::hidden, "Argument of $XX is not a numerical constant");
  // One character other than '0' turns the trial expansion on: "00" is off, "10" is on. The
  // setting lasts until the next $XX.
  xflag = number->contents().find_first_not_of('0') != std::string_view::npos;
}

}  // namespace mavo
