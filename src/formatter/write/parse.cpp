/*
 * Converts code to scraps in loops around `next_control`, the shared token that a routine takes
 * over from the one before and leaves at what it has not dealt with. `C_parse` converts a run of
 * tokens and stops at bars, comments and commands that end code; its callers deal with what
 * stopped it and start it again. Inner code in a comment and the argument of a command inside code
 * are translated into texts of their own, and the scrap around them holds references to those.
 */
#include "formatter/write/parse.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/bytes.hpp"
#include "core/input/state.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/scoped.hpp"
#include "core/style/parameters.hpp"
#include "formatter/grammar/prod.hpp"
#include "formatter/scan/comments.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/scopes.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/scan/tex_escapes.hpp"
#include "formatter/scan/tokenizer.hpp"
#include "formatter/scraps.hpp"
#include "formatter/write/headings.hpp"
#include "formatter/write/names.hpp"
#include "formatter/write/token_scraps.hpp"

namespace mavo {
namespace {

void app_ignored(std::string_view tex) { app_scrap_of(tex, cat::ignore_scrap, kNonMath); }

// In the alternative input mode inner code is copied as written, and must end on its line.
void copy_inner_code() {
  while (loc < limit() && *loc != '|') app(*loc++);
  // The loop stops short of `limit`, where a bar may still stand. Without one the token becomes
  // `ignore`, and `C_translate` reports the missing bar.
  next_control = loc <= limit() && *loc++ == '|' ? '|' : code::ignore;
  app_scrap(cat::ignore_scrap, kNonMath);
}

// Converts tokens up to a bar, a comment or a command that ends code. A change of language on the
// way is undone for the writer at the end.
void C_parse(ParsingMode mode) {
  const Language language = params.language;
  parsing_mode = mode;
  while (!ends_code(next_control)) {
    if (params.N_mode && mode == ParsingMode::inner) {
      copy_inner_code();
      break;
    }
    room_for(6, 4, 4);
    // `open_comment` uses this to learn whether an ampersand came right before the comment. An
    // `ignore` token adds no scrap, so it leaves the answer as it was.
    if (next_control != code::ignore) lst_ampersand = next_control == '&';
    app_token(next_control);
    const bool copies_rest = params.N_mode && next_control == code::new_output_file;
    next_control = copies_rest ? code::begin_meta : get_next();

    if (next_control == '|' || next_control == code::begin_comment) break;
    // The language that a definition switches to lasts beyond it.
    if (next_control == code::begin_language && !ok_to_define && mode == ParsingMode::outer) return;
  }
  // The scrap speaks to the writer alone; `params.language` keeps its new value here.
  if (params.language != language) {
    app_language(language);
    app_scrap(cat::ignore_scrap, kNonMath);
  }
}

void open_directive() {
  app(tok::FORCE);
  app_str("\\QCDIR{");
  app_str(esc_buf(t_style.cdir_start[params.lan_no]));
}

// With `loc` after the one or two characters that open a comment.
bool comment_begins_line() { return loc - std::find_if_not(cur0_prms->buffer, loc, is_blank) <= 2; }

void open_comment() {
  if (params.is_90) {
    if (free_Fortran && std::exchange(lst_ampersand, false)) {
      // The last scrap is the ampersand's, as no other has followed it. Clearing the flag keeps a
      // second comment in a row from dropping one scrap more.
      scrp_info.drop_last();
    } else if (params.auto_semi[params.lan_no] && !comment_begins_line()) {
      // A plain token inside the comment's scrap, so the grammar sees no `semi`. In "a = b ! c"
      // `loc` is 7 characters past the first non-blank one, so the comment does not begin its line
      // and the semicolon is added.
      app(';');
    }
    last_was_cmnt = true;
  }
  app(tok::BREAK);
  app_str(long_comment ? "\\QC{" : "\\Qc{");
}

void app_comment() {
  if (doing_cdir) {
    open_directive();
  } else {
    open_comment();
  }
  // `bal` counts the braces still open. Zero means that the comment is complete, more than zero
  // that inner code follows.
  int bal = copy_comment(1);
  if (bal > 0 && doing_cdir) {
    err0_print(Origin::mavodoc, "Can't have vertical bars in @! compiler directives");
  }
  doing_cdir = false;

  // A comment without bars would otherwise leave `begin_comment` here, and `outr_parse` would take
  // it for another comment.
  next_control = code::ignore;
  while (bal > 0) {
    const Scoped inside(in_comment, true);
    // The comment so far must be frozen before `C_translate` builds texts of its own. Both
    // references then open the next text, so with several pieces of inner code the earlier part is
    // always at the front.
    const Text text_so_far = tok_mem.freeze();
    const Text inner_code = C_translate();
    app(text_ref(text_so_far));
    app(inner_text_ref(inner_code));
    if (next_control != '|') break;
    bal = copy_comment(bal);
    next_control = code::ignore;
  }
  // Reached with open braces when inner code did not end at a bar; a `bal` of 2 adds two closing
  // braces.
  for (; bal > 0; --bal) app('}');
  app(tok::FORCE);
  app_scrap(cat::ignore_scrap, kNonMath);
}

void app_deferred_macro_head() {
  if (advance() == code::identifier) return app_macro_head(MacroPlace::code);
  err0_print(Origin::macros, "Improper deferred macro definition: expected identifier");
}

// Translates the rest of the line that holds `command`.
Text translate_argument(Code command) {
  const NestedScraps argument;
  // The argument is parsed in outer mode, which would otherwise outlast it when the command stands
  // in inner code.
  const Scoped mode(parsing_mode);
  {
    const TeXAsC as_c;
    const Scoped one_line(stop_at_line_end, true);
    for (outr_parse(); next_control == code::module_name; outr_parse()) {
      app_module_name();
      advance();
    }
  }
  if (command == code::DUV_definition) app_scrap(cat::semi, kEitherMode);
  return translate(TranslateMode::outer);
}

// Typesets a macro definition or an "@#" command inside code as a line of its own.
void pre_scrap(Code command) {
  app(tok::FORCE);
  app_proc(command);
  next_control = code::ignore;
  if (command == code::DUV_definition) app_deferred_macro_head();
  if (!ends_code(next_control)) next_control = code::ignore;

  // The heading is frozen first, so that the tokens of the argument do not run into it.
  const Text heading = tok_mem.freeze();
  const Text argument = translate_argument(command);
  app(text_ref(heading));
  app(text_ref(argument));
  app_str("\\QPs");
  app(tok::FORCE);
  app_scrap(cat::ignore_scrap, kNonMath);

  if (next_control == code::DUV_definition && loc >= limit()) {  // Only the end of the line.
    drop_rest_of_line();
    advance();
  }
}

constexpr bool is_allowed_in_code(Code command) {
  // Any code whose value lies between `m_ifdef` and `m_undef` is accepted, so the order of the
  // codes matters.
  return command == code::DUV_definition || (command >= code::m_ifdef && command <= code::m_undef);
}

// Deals with the token at which the conversion has stopped short of the end of its code.
void app_interruption() {
  if (next_control == code::module_name) {
    app_module_name();
    resume_after_name();
  } else if (is_allowed_in_code(next_control)) {
    pre_scrap(next_control);
  } else {
    err0_print(Origin::mavodoc, "You can't do that in code text");
    // Moves past the refused command; the loops that call this function would otherwise meet it
    // again without end.
    advance();
  }
}

void parse_inner_code() {
  const Scoped ampersand(lst_ampersand);
  const Scoped many_lines(stop_at_line_end, false);
  parse_params.preprocessing = false;
  parse_params.at_beginning = true;
  next_control = code::ignore;
  // The test at the foot ends the code when a bar comes right after an interruption, with no
  // further run of `C_parse`.
  do {
    C_parse(ParsingMode::inner);
    if (params.N_mode || next_control == '|' || next_control == code::new_module) return;
    app_interruption();
  } while (next_control != '|');
}

}  // namespace

void outr_parse() {
  // An ampersand from an earlier run may no longer own the last scrap, which `open_comment` would
  // drop.
  lst_ampersand = false;
  while (!ends_code(next_control)) {
    if (next_control == code::begin_comment) {
      app_comment();
    } else {
      C_parse(ParsingMode::outer);
    }
  }
}

void parse_code_part() {
  for (outr_parse(); next_control != code::new_module; outr_parse()) app_interruption();
}

Text C_translate() {
  const InnerCode scanner_state;
  const NestedScraps scraps;
  // Copied before parsing, so that the brace opened for "\tt" is matched even if the code changes
  // `params.N_mode`.
  const bool as_written = params.N_mode;

  if (output_protect) app_str("\\protect");
  app_ignored("\\QCD{");
  if (as_written) app_ignored("{\\tt ");

  parse_inner_code();

  app(tok::CANCEL);
  app_scrap(cat::ignore_scrap, kEitherMode);
  if (as_written) app('}');
  if (output_protect) {
    app(tok::protect_code);
    app_scrap(cat::ignore_scrap, kNonMath);
  }
  app_ignored("}");

  // Reported after the closing brace is in place, so the translation is balanced even when the bar
  // is missing.
  if (next_control != '|') err0_print(Origin::mavodoc, "Missing '|' after code text");
  return translate(TranslateMode::inner);
}

void resume_after_name() { next_control = params.N_mode ? code::begin_meta : get_next(); }

}  // namespace mavo
