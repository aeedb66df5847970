/*
 * Turns the choice of a language into the settings that depend on it. ini_language maps a letter
 * to a language, and ini0_language derives the output language and source form from it. frz_params
 * then reads those settings from `params`, so it has to run after them and again after any later
 * change.
 */
#include "core/language_switch.hpp"

#include "core/bytes.hpp"
#include "core/messages.hpp"
#include "core/program.hpp"
#include "core/scoped.hpp"
#include "core/translator.hpp"

namespace mavo {
namespace {

Language fortran_dialect() { return params.is_90 ? Language::fortran90 : Language::fortran; }

Language language_of_letter(char letter) {
  switch (to_upper(letter)) {
    // Choosing C++ sets is_Cpp below, so a later 'C' means C++ again while that flag stays on.
    case 'C': return params.is_Cpp ? Language::cpp : Language::c;
    case 'N': return fortran_dialect();
    case 'R':
      if (!Rat_OK("Invalid @r command; language set to C")) return Language::c;
      return params.is_90 ? Language::ratfor90 : Language::ratfor;
    case 'V': return Language::verbatim;
    case 'X': return Language::tex;
    default: return params.language;
  }
}

}  // namespace

void ini_language(char letter) {
  params.language = language_of_letter(letter);
  if (doing_cmd_line) cmd_language = params.language;
  ini0_language();
}

void ini0_language() {
  const Language language = params.language;
  const std::size_t n = params.lan_no = lan_num(language);
  // The dialect follows is_90: Ratfor that is being translated gives Fortran 90 when it is set.
  out_language = is_fortran(language) || translating_ratfor() ? fortran_dialect() : language;
  index_flag = language != Language::verbatim;

  if (is_c_like(language)) {
    params.is_Cpp = language == Language::cpp;
  } else if (is_fortran(language)) {
    // Each new choice starts from the global source form and drops a local one.
    params.free_form[n] = global_params.free_form[n];
    params.auto_semi[n] = global_params.auto_semi[n];
  } else if (is_ratfor(language)) {
    if (params.N_mode)
      err0_print(Origin::common, "SORRY, but Ratfor doesn't work yet with the N mode!");
    params.auto_semi[n] = global_params.auto_semi[n];
    // rd_Ratfor supplies semicolons only when free_form is off.
    if (params.auto_semi[n]) params.free_form[n] = false;
  } else if (language == Language::verbatim) {
    params.N_mode = true;
    params.line_info = false;
  }
}

void follow_options() {
  if (!is_fortran(params.language)) return ini0_language();
  // ini0_language overwrites both settings with the global ones; these guards bring back what the
  // options had set.
  const Scoped form(params.free_form);
  const Scoped endings(params.auto_semi);
  ini0_language();
}

void frz_params() {
  const Language language = params.language;
  const std::size_t n = lan_num(language);
  cont_char = params.cont_chars[n];
  free_90 = params.is_90 && params.free_form[n];
  free_Fortran = free_90 && language == Language::fortran90;
  // Replaces the value copied from global_params: fixed form ends statements automatically, free
  // form does not.
  if (is_fortran(language)) params.auto_semi[n] = !free_Fortran;
  if (!in_formatter() && (free_Fortran || (free_90 && language == Language::ratfor90)))
    begin_comment_char[lan_num(Language::fortran90)] = '!';
}

void chk_override(Language before_limbo) {
  const Language language = params.language;
  // Silent if the limbo kept the language, the command line chose none, or both agree.
  if (language == before_limbo || cmd_language == Language::none || language == cmd_language)
    return;
  err0_print(Origin::common, "WARNING:  Command-line language %s overridden in limbo by %s",
             languages[lan_num(cmd_language)], languages[lan_num(language)]);
}

}  // namespace mavo
