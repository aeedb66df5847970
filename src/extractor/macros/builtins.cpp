/*
 * Registers the built-in functions as macros and carries calls to their handlers. At start-up each
 * row of a constant table gets a text of its own in the token store, and that text keeps the row's
 * index, so a call through a macro's definition leads straight to the handler. A second array
 * keeps the number of each row's name, by which a function can still be found once its name has
 * been redefined. Both routes end in one helper that checks the arguments before it runs the
 * handler, and both need the start-up to have run.
 */
#include "extractor/macros/builtins.hpp"

#include <array>
#include <cstdint>
#include <string_view>

#include "extractor/macros/buffer.hpp"
#include "extractor/macros/handlers.hpp"

namespace mavo {
namespace {

struct InternalFunction {
  std::string_view name;
  void (*handler)(Arguments args);
  std::uint8_t nargs;
  // Its name in the message on a wrong number of arguments; empty if the number is not checked.
  std::string_view checked_as;
  // Copied into the macro's text for others to use; call() does not look at it. Each row that sets
  // it leaves checked_as empty.
  bool var_args = false;
  bool recursive_ok = false;
};

// These name the positional flags of a row. A recursive row must spell out var_args as well,
// because that field comes first.
constexpr bool kFixed = false;
constexpr bool kVariable = true;
constexpr bool kRecursive = true;

// Rows may stand in any order, since indices and name numbers are both derived from it at
// start-up. Names that share a handler still need a row each.
constexpr auto kInternalFunctions = std::to_array<InternalFunction>({
    {"$$ASCII", i_ascii_, 1, "$A"},
    {"$ASSERT", i_assert_, 1, "$ASSERT"},
    {"$$CONST", i_const_, 2, "", kVariable},
    {"$DEFINE", i_define_, 1, "$DEFINE"},
    {"_DUMPDEF", i_dumpdef_, 0, "", kVariable},
    {"$DUMPDEF", i_dumpdef_, 0, "", kVariable},
    {"$$ERROR", i_error_, 1, "$ERROR"},
    {"$$EVAL", i_eval_, 1, "$EVAL"},
    {"$$GETENV", i_getenv_, 1, "$GETENV"},
    {"$IF", i_if_, 3, "$IF", kFixed, kRecursive},
    {"$IFCASE", i_ifcase_, 1, "", kVariable, kRecursive},
    {"$IFDEF", i_ifdef_, 3, "$IFDEF", kFixed, kRecursive},
    {"$IFNDEF", i_ifndef_, 3, "$IFNDEF", kFixed, kRecursive},
    {"$IFELSE", i_ifelse_, 4, "$IFELSE", kFixed, kRecursive},
    {"_INPUT_LINE", i_inp_line_, 0, "$INPUT_LINE"},
    {"$INPUT_LINE", i_inp_line_, 0, "$INPUT_LINE"},
    {"_LANGUAGE", i_lang_, 0, "$LANGUAGE"},
    {"$LANGUAGE", i_lang_, 0, "$LANGUAGE"},
    {"$$LC", i_lowercase_, 1, "$LC"},
    {"$$LEN", i_len_, 1, "$LEN"},
    {"$$LOG", i_log_, 2, ""},
    {"_LANGUAGE_NUM", i_lnum_, 0, "$LANGUAGE_NUM"},
    {"$LANGUAGE_NUM", i_lnum_, 0, "$LANGUAGE_NUM"},
    {"$M", i_define_, 1, "$M"},
    {"$$META", i_meta_, 1, "$COMMENT"},
    {"$$MIN_MAX", i_min_max_, 2, "", kVariable},
    {"$$MODULE_NAME", i_mod_name_, 0, "$MODULE_NAME"},
    {"$$MODULES", i_modules_, 1, "$MODULES"},
    {"$$NARGS", i_nargs_, 1, ""},
    {"_OUTPUT_LINE", i_outp_line_, 0, "$OUTPUT_LINE"},
    {"$OUTPUT_LINE", i_outp_line_, 0, "$OUTPUT_LINE"},
    {"$$ROUTINE", i_routine_, 0, "$ROUTINE"},
    {"_SECTION_NUM", i_sect_num_, 0, "$SECTION_NUM"},
    {"$SECTION_NUM", i_sect_num_, 0, "$SECTION_NUM"},
    {"$$SWITCH", i_switch_, 0, ""},
    {"$$TM", i_tm_, 1, "$TM"},
    {"$$TRANSLIT", i_translit_, 3, "$TRANSLIT"},
    {"$UNDEF", i_undef_, 1, "$UNDEF"},
    {"$UNSTRING", i_unstring_, 1, "$UNSTRING"},
    {"$$UC", i_uppercase_, 1, "$UC"},
    {"$$VERBATIM", i_verbatim_, 1, "$VERBATIM"},
    {"$$VERSION", i_version_, 0, "$VERSION"},
    {"_XX", i_xflag_, 1, "$XX"},
    {"$XX", i_xflag_, 1, "$XX"},
});

// The number of each row's name.
std::array<NameNumber, kInternalFunctions.size()> name_numbers;

// The count is checked first because handlers index their arguments directly. Where checked_as is
// empty, the handler gets whatever number was written.
void call(const InternalFunction& function, Arguments args) {
  if (!function.checked_as.empty()) chk_args(function.checked_as, function.nargs, args);
  function.handler(args);
}

}  // namespace

void ini_internal_fcns() {
  macro_buffer.allocate();
  ini_arguments();

  for (std::size_t row = 0; row < kInternalFunctions.size(); ++row) {
    const InternalFunction& function = kInternalFunctions[row];
    TEXT_INFO& text = token_store.finish_text(TextKind::internal_fcn, Language::none);
    // The index must fit in eight bits, so the table can hold at most 256 rows.
    text.fcn_row = static_cast<std::uint8_t>(row);
    text.nargs = function.nargs;
    text.var_args = function.var_args;
    text.recursive_ok = function.recursive_ok;
    name_numbers[row] = enter_word(function.name).number;
    define_macro(name_numbers[row], text);
  }
}

void call_internal_fcn(const TEXT_INFO& function, Arguments args) {
  call(kInternalFunctions[function.fcn_row], args);
}

// Searches the saved name numbers and never asks for the current definition. On false no handler
// has run.
bool x_int_fcn(NameNumber name, Arguments args) {
  for (std::size_t row = 0; row < name_numbers.size(); ++row) {
    if (name_numbers[row] != name) continue;
    call(kInternalFunctions[row], args);
    return true;
  }
  return false;
}

}  // namespace mavo
