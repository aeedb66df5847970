/*
 * Turns a scanned token into scraps, that is, TeX text or instructions for the writer together
 * with a category for the grammar and a mathness. `app_token` chooses a routine by the token's
 * code; what has no case of its own is looked up among the fixed scraps, then among the operators,
 * and is last taken as a plain character. What `app` and `app_str` add gathers until `app_scrap`
 * or `app_scrap_of` closes it into a scrap. Several routines take the token's text from `id_text`,
 * so they must run before the scanner reads on.
 */
#include "formatter/write/token_scraps.hpp"

#include <array>

#include "core/bytes.hpp"
#include "core/format.hpp"
#include "core/hooks.hpp"
#include "core/input/get_line.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/style/parameters.hpp"
#include "formatter/operators.hpp"
#include "formatter/scan/muting.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/scan/tex_escapes.hpp"
#include "formatter/scan/tokenizer.hpp"
#include "formatter/scraps.hpp"
#include "formatter/write/line_buffer.hpp"
#include "formatter/write/meta_comments.hpp"
#include "formatter/write/names.hpp"
#include "formatter/xref/records.hpp"

namespace mavo {
namespace {

// A token whose typesetting depends on its code alone, not on the language or the statement around
// it.
struct FixedScrap {
  Code token;
  std::string_view tex;
  Category cat;
  Mathness mathness;
};

// Consulted by `app_other` only, so a row for a token that has its own case in `app_token` would
// have no effect.
constexpr FixedScrap kFixedScraps[] = {
    {'(', "(", cat::lpar, kEitherMode},
    {')', ")", cat::rpar, kEitherMode},
    {'[', "[", cat::lbracket, kMath},
    {']', "]", cat::rbracket, kMath},
    {'{', "\\{", cat::lbrace, kMath},
    {'}', "\\}", cat::rbrace, kMath},
    {',', ",", cat::comma, kEitherMode},
    {':', ":", cat::colon, kEitherMode},
    {'.', ".", cat::binop, kMath},
    {'\\', "\\ttBS", cat::ignore_scrap, kNonMath},
    {'`', "\\LA", cat::expr, kEitherMode},
    {'\n', " ", cat::newline, kEitherMode},
    {code::force_line, "\\]", cat::ignore_scrap, kMath},
    {code::left_array, "\\LS", cat::lpar, kMath},
    {code::right_array, "\\SR", cat::rpar, kMath},
    {code::eq_gt, "\\QPtr", cat::binop, kMath},
    {code::paste, "\\NN", cat::ignore_scrap, kEitherMode},
    {code::dont_expand, "\\NP", cat::ignore_scrap, kEitherMode},
    {code::auto_label, "\\NC", cat::ignore_scrap, kEitherMode},
    {code::all_variable_args, "\\ND", cat::expr, kEitherMode},
    {code::no_mac_expand, "\\QTLD", cat::expr, kEitherMode},
    {code::join, "\\QJ", cat::ignore_scrap, kNonMath},
    {code::thin_space, "\\,", cat::ignore_scrap, kMath},
    {code::macro_space, " ", cat::space, kEitherMode},
    {code::pseudo_semi, "", cat::semi, kEitherMode},
    {code::pseudo_expr, "", cat::expr, kEitherMode},
    {code::pseudo_colon, "", cat::colon, kEitherMode},
};

// The rows indexed by token code, worked out at compile time. An entry is null where no row
// exists, and of two rows for one token the later would win.
constexpr auto kFixedScrapOf = [] {
  std::array<const FixedScrap*, 256> rows{};
  for (const FixedScrap& row : kFixedScraps) rows[row.token] = &row;
  return rows;
}();

// An instruction to the writer, which the grammar passes over.
void app_layout(std::initializer_list<Token> tokens, Mathness mathness = kNonMath) {
  for (const Token token : tokens) app(token);
  app_scrap(cat::ignore_scrap, mathness);
}

// The text just read, as the argument of `macro`, with nothing in it that TeX would act on.
void app_escaped(std::string_view macro) {
  app_str(macro);
  app('{');
  for (std::size_t i = 0; i < id_text.size(); ++i) {
    const char c = id_text[i];
    // Break marks, commas, TeX spaces and tabs become the control sequences `\0` to `\3`. With the
    // macro `\QO` the text "a,b" comes out as `\QO{a\1b}`.
    if (c == kBreakMark) {
      app_str("\\0");
    } else if (c == ',') {
      app_str("\\1");
    } else if (c == kTeXSpace) {
      app_str("\\2");
    } else if (c == '\t') {
      app_str("\\3");
    } else {
      if (is_tex_special(c)) app('\\');
      app(c);
    }
    // The sign itself has been written by now. For "a@@b" the second one is skipped, so a single
    // `@` comes out; a lone `@` is kept as well, but reported.
    if (c != '@') continue;
    if (id_text.substr(i).starts_with("@@")) {
      ++i;
    } else {
      err0_print(Origin::mavodoc, "Double @ should be used in strings");
    }
  }
  app('}');
}

void app_literal(std::string_view macro) {
  app_escaped(macro);
  app_scrap(cat::expr, kMath);
}

void app_label() {
  // Needs a non-empty `id_text`, as its first character decides: "100" gets the macro of a
  // constant, while "done" is set as an identifier.
  if (is_digit(id_text.front())) {
    app_escaped("\\QO");
  } else {
    app_identifier();
  }
  app_scrap(cat::label, kNonMath);
}

void app_replacement(const Replacement& replacement, Category category) {
  // Bare replacement text is set in math. Bracketed text becomes the argument of the identifier
  // macro instead, and then fits either mode.
  if (!replacement.bracketed) return app_scrap_of(replacement.text, category, kMath);
  app_str(w_style.misc.format.id);
  app('{');
  app_str(replacement.text);
  app_scrap_of("}", category, kEitherMode);
}

void app_word() {
  const NAME_ENTRY& name = id_lookup(id_text);
  // The stored category serves replacements and reserved words, with `normal` read as `expr`. A
  // word that is set as an identifier is an `expr` whatever its entry says.
  const Category stored = name.cat[params.lan_no];
  const Category category = stored == cat::normal ? cat::expr : stored;
  // Comes before the test for reserved words, so a replacement also wins for a word that is
  // reserved in the current language.
  if (const auto& replacement = identifier_info(name).wv_macro) {
    app_replacement(*replacement, category);
  } else if (name.reserved_langs.contains(params.language) && name_role == NameRole::as_spelt) {
    app(reserved_token(name.number));
    app_scrap(category, kEitherMode);
  } else {
    // A component is set as any identifier, even where its word has a font of its own.
    const bool is_component = name_role == NameRole::component;
    // The mark goes in front of the name's token, and is left out when both fonts agree, since it
    // would make no difference then.
    if (is_component && identifier_font(name) != ordinary_font(name)) app(tok::COMPONENT);
    app(identifier_token(name.number));
    app_scrap(cat::expr, kEitherMode);
  }
}

// Fortran's statements end with their lines, so there the semicolons that the reader adds are
// hidden, also the one that ends a FORMAT statement.
void app_semicolon(Code token) {
  // Any semicolon ends a data statement, but only `end_format_stmt` ends a FORMAT statement. Both
  // flags decide how `app_slash` treats the slashes that follow.
  params.in_data = false;
  if (token == code::end_format_stmt) params.in_format = false;
  const bool hidden =
      token != code::typed_semi && is_fortran(params.language) && !params.print_semis;
  app_scrap_of(hidden ? "" : ";", cat::semi, kEitherMode);
}

void app_slash() {
  // Tested first, so FORMAT wins if both flags are set. Only a slash outside both kinds of
  // statement is handled as an operator.
  if (params.in_format) return app_scrap_of("/", cat::expr, kNonMath);
  if (params.in_data) return app_scrap_of("{/}", cat::slash_like, kEitherMode);
  app_overload('/');
}

// A quote behind the sign is part of the operator, and begins no string.
void app_stringize() {
  const char next = *loc;
  if (next == '\'' || next == '"') ++loc;
  app_scrap_of(next == '\'' ? "\\Nq" : next == '"' ? "\\NQ" : "\\#", cat::expr, kEitherMode);
}

void app_ellipsis() {
  if (is_c_like(params.language)) return app_scrap_of("\\dots", cat::int_like, kEitherMode);
  app_overload(code::ellipsis);
}

void app_double_colon() {
  if (is_c_like(params.language)) return app_scrap_of("\\CC", cat::unop, kMath);
  app_scrap_of("\\CF", cat::binop, kMath);
}

void app_tex_string() {
  app_str("\\hbox{");
  // Added without escaping, unlike a string of the code, so TeX commands in it take effect.
  app_str(id_text);
  app_scrap_of("}", cat::expr, kEitherMode);
}

void app_preprocessor_start() {
  app(tok::FORCE);
  app_scrap_of(parsing_mode == ParsingMode::outer ? "\\4" : "", cat::lproc, kNonMath);
}

void app_preprocessor_end() {
  app(tok::FORCE);
  app_scrap(cat::rproc, kNonMath);
}

void set_language() {
  follow_language_switch();
  app_language(params.language);
  // The writer is told of the switch in either mode, but the `\LANGUAGE` macro is added in outer
  // code only.
  if (parsing_mode == ParsingMode::outer) {
    app_str(nsprintf("\\LANGUAGE{%s}", lang_codes[lan_num(params.language)]));
  }
  app_scrap(cat::language_scrap, kNonMath);
}

// The scraps are written only when the code part is complete, so they carry the switch with them.
void app_muting() {
  // What the buffer holds dates from before the switch, so it is written out while output is still
  // on.
  if (output_on) out_buf.flush();
  toggle_muting();
  if (output_on) return app_layout({tok::OUTPUT_ON});
  app(tok::FORCE);
  app(tok::OUTPUT_SKIP);
  // The name follows its instruction as plain characters, and the zero token added after it marks
  // where it ends.
  app_str(skipped_file_name());
  app_layout({'\0'});
}

void app_output_file() {
  const std::size_t language = lan_num(out_language);
  params.out_fnames[language] = was_opened(id_text);
  // Sections start from a copy of `global_params`. The upper-case form therefore sets the name for
  // later sections too, while the lower-case form lasts until the next section begins.
  if (upper_case_code) global_params.out_fnames[language] = params.out_fnames[language];
  app_str(upper_case_code ? "\\QOut{" : "\\Qout{");
  app_str(esc_buf(id_text));
  app_layout({'}', tok::FORCE});
}

void app_other(Code token) {
  // The table is asked before the operators, so a row there decides even for a token that
  // `valid_op` knows.
  if (const FixedScrap* fixed = kFixedScrapOf[token]) {
    app_scrap_of(fixed->tex, fixed->cat, fixed->mathness);
  } else if (valid_op(token) != nullptr) {
    app_overload(token);
  } else {
    if (is_ascii(token)) app(token);  // The rest are commands that mean nothing in code.
    app_scrap(cat::ignore_scrap, kEitherMode);
  }
}

}  // namespace

void app_token(Code token) {
  switch (token) {
    // These add no scrap at all, so the scraps on either side of them stay neighbours for the
    // grammar.
    case code::ignore:
    case code::xref_roman:
    case code::xref_wildcard:
    case code::xref_typewriter: return;

    // Set here and cleared by `app_semicolon` at `end_format_stmt`; slashes in between are set as
    // plain text.
    case code::begin_format_stmt: params.in_format = true; return app_word();
    case code::identifier: return app_word();
    case code::constant: return app_literal("\\QO");
    case code::string: return app_literal(w_style.misc.format.typewriter);
    case code::verbatim: return app_literal("\\=");
    case code::stmt_label: return app_label();
    case code::TeX_string: return app_tex_string();
    case code::macro_module_name: return app_module_name();

    case ';':
    case code::typed_semi:
    case code::end_format_stmt: return app_semicolon(token);
    case '/': return app_slash();
    case '#': return app_stringize();
    case code::ellipsis: return app_ellipsis();
    case code::colon_colon: return app_double_colon();
    case code::left_preproc: return app_preprocessor_start();
    case code::right_preproc: return app_preprocessor_end();

    case code::math_break: return app_layout({tok::OPT, '0'}, kMath);
    case code::line_break: return app_layout({tok::FORCE});
    case code::big_line_break: return app_layout({tok::FFORCE});
    case code::no_line_break: return app_layout({tok::CCANCEL, '\\', ' ', tok::CCANCEL});

    case code::begin_language: return set_language();
    case code::begin_meta: return app_meta_comment();
    case code::end_meta: return app_stray_end_meta();
    case code::toggle_output: return app_muting();
    case code::new_output_file: return app_output_file();
    case code::protect_code: return err0_print(Origin::mavodoc, "You can't do that in code text");

    default: return app_other(token);
  }
}

void app_overload(Code token) {
  // The token must be one that `valid_op` knows, as the result is used without a test. `app_other`
  // checks this before it calls; a new caller has to make sure of it too.
  const OP_ENTRY& entry = *valid_op(token);
  const std::size_t language = lan_num(params.language);
  const OP_INFO& info = entry.lang_info[language];
  if (params.overloads && info.is_overloaded) {
    // The macro depends on the operator's arity and takes two arguments, the spelling and the code
    // of the language. For a spelling "+" with the binary macro the scrap reads `\Qb{+}{`, then
    // the language code and `}`.
    app_str(by_arity(info, "\\Qu{", "\\Qb{", " \\Qop{"));
    app_str(entry.op_spelling);
    app_str("}{");
    app_str(lang_codes[language]);
    app_scrap_of("}", info.cat, kMath);
  } else if (!info.macro.empty()) {
    app_scrap_of(info.macro, info.cat, kMath);
  } else {
    // Reached when the operator has no macro in this language. A `binop` scrap is added even so,
    // which gives the grammar something to join the operands with. With full stops as delimiters
    // and the spelling "FOO" it holds `\Qunknown{.FOO.}`.
    err0_print(Origin::mavodoc, "Unidentifiable dot constant in language %s.  Missing @v?",
               languages[language]);
    app_scrap_of(nsprintf("\\Qunknown{%c%s%c}", wt_style.dot_constant_begin, entry.op_spelling,
                          wt_style.dot_constant_end),
                 cat::binop, kMath);
  }
}

void app_module_name() {
  // An `expr` without text takes the place of a module that is not known, so the grammar still
  // finds an operand there.
  if (cur_module == nullptr) return app_scrap(cat::expr, kEitherMode);
  app(module_token(cur_module->number));
  app_scrap(cur_module->mod_info->cat, kEitherMode);
}

// Adds a token but no scrap, as do the three functions below; the caller has to close the scrap.
void app_identifier() { app(identifier_token(id_lookup(id_text).number)); }

void app_string() { app_escaped(w_style.misc.format.typewriter); }

// Takes text that is TeX already and escapes nothing, whereas `app_string` escapes the text just
// read.
void app_typewriter(std::string_view tex) {
  app_str(w_style.misc.format.typewriter);
  app('{');
  app_str(tex);
  app('}');
}

void app_language(Language language) {
  // The two tokens belong together: the second is the number of the language, not a character to
  // print, so nothing may come between them.
  app(tok::BEGIN_LANGUAGE);
  app(static_cast<Token>(lan_num(language)));
}

}  // namespace mavo
