/*
 * Appends the TeX that opens a piece of code: the heading of a part, the macro for a command, or
 * the name and parameters of a macro. Most commands leave their text open, so that what the caller
 * appends next joins the same scrap; headings, bare commands and macro heads close theirs. Reading
 * a macro head also moves the scanner on, and `next_control` tells the caller where it stopped.
 */
#include "formatter/write/headings.hpp"

#include "core/format.hpp"
#include "core/input/state.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "formatter/grammar/math_mode.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/scan/tex_escapes.hpp"
#include "formatter/scan/tokenizer.hpp"
#include "formatter/scraps.hpp"
#include "formatter/write/token_scraps.hpp"

namespace mavo {
namespace {

// The language of the file that the current code goes to: translated Ratfor is Fortran.
Language file_language() {
  // Ratfor that is being translated takes the second return: with `is_90` set its file counts as
  // Fortran 90, otherwise as Fortran.
  if (!is_fortran(params.language) && !translating_ratfor()) return params.language;
  return params.is_90 ? Language::fortran90 : Language::fortran;
}

void app_temp(std::string_view macro, std::string_view argument) {
  app_str(nsprintf("\\Q%s:%s:", macro, argument));
}

// A definition says what language it is in, unless that is the document's.
void app_lang(std::string_view macro) {
  // In the document's own language "d" gives "\Qd::"; in another, that language's code stands
  // between the colons.
  const bool usual = params.language == global_params.language;
  app_temp(macro, usual ? "" : lang_codes[lan_num(params.language)]);
}

// These commands have no argument for the heading to join.
void app_bare_command(std::string_view word) {
  app_temp("E", word);
  app_scrap(cat::ignore_scrap, kNonMath);
}

// Returns the token that spoilt the list, or `code::ignore`.
Code app_parameters(MacroPlace place) {
  const bool deferred = place == MacroPlace::code;
  const std::string_view kind = deferred ? "deferred macro" : "macro";
  for (;;) {
    switch (Code token = get_next()) {
      case '(':
        app('(');
        // An empty list, "()", gets a thin space between its parentheses in a definition.
        if (*loc == ')' && !deferred) {
          b_app('\\');
          b_app(',');
        }
        break;
      case ',': app(','); break;
      case code::identifier: app_identifier(); break;
      case code::ellipsis:
        app_str("\\dots");
        // Only ')' may follow the ellipsis. It is read here so that the fall-through can close the
        // list: "(a,...)" ends in "a,\dots)~".
        token = get_next();
        if (token != ')') {
          err0_print(Origin::macros, "Improper %s definition: expected ')' after ellipsis", kind);
          return token;
        }
        [[fallthrough]];
      // The list is set in math mode, where TeX ignores a plain blank but keeps the tie as a
      // space.
      case ')': app_str(deferred ? ") " : ")~"); return code::ignore;
      default:
        err0_print(Origin::macros, "Improper %s definition: unrecognized token %s argument list",
                   kind, deferred ? "within" : "in");
        return token;
    }
  }
}

}  // namespace

void app_hdr(std::string_view name) {
  const std::string_view file = params.out_fnames[lan_num(file_language())];
  // The "%" hides the line end from TeX, which would otherwise read it as a space.
  app_str(nsprintf(" \\Qunnamed{%s}{%s}%%\n", name, esc_buf(file)));
  app_scrap(cat::ignore_scrap, kNonMath);
}

void app_proc(Code command) {
  switch (command) {
    case code::formatt: return app_lang(upper_case_code ? "F" : "f");
    case code::limbo_text: return app_lang("l");
    case code::op_def: return app_lang("v");
    case code::macro_def: return app_lang(upper_case_code ? "WW" : "w");
    case code::definition: return app_lang(upper_case_code ? "D" : "d");
    case code::undefinition: return app_lang("Ud");
    // No language is recorded for this command, unlike those above.
    case code::DUV_definition: return app_str(upper_case_code ? "\\QMD" : "\\QMd");

    case code::m_ifdef: return app_temp("E", "ifdef");
    case code::m_ifndef: return app_temp("E", "ifndef");
    case code::m_if: return app_temp("E", "if");
    case code::m_elif: return app_temp("E", "elif");
    case code::m_for: return app_temp("E", "for");
    case code::m_line: return app_temp("E", "line");
    case code::m_undef: return app_temp("E", "undef");
    case code::m_else: return app_bare_command("else");
    case code::m_endif: return app_bare_command("endif");
    case code::m_endfor: return app_bare_command("endfor");
    default: return;
  }
}

void app_macro_head(MacroPlace place) {
  app('$');
  app_identifier();
  // The parenthesis counts only if it is the very next character, so in "f (x)" it is left for the
  // body. `code::ignore` means that the head is complete and the next token is still unread; after
  // an error the offending token stands here instead.
  next_control = *loc == '(' ? app_parameters(place) : code::ignore;
  app('$');
  app(tok::BREAK);
  app_scrap(cat::ignore_scrap, kNonMath);
}

}  // namespace mavo
