#include "formatter/scan/tokenizer.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "core/dot_operators.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/style/parameters.hpp"
#include "core/words.hpp"
#include "formatter/scan/control_codes.hpp"
#include "formatter/scan/declarations.hpp"
#include "formatter/scan/free_form.hpp"
#include "formatter/scan/numbers.hpp"
#include "formatter/scan/punctuation.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/scan/strings.hpp"
#include "formatter/scan/tex_code.hpp"
#include "formatter/texts.hpp"

namespace mavo {
namespace {

FreeFormStatement statement;

Code previous_token = code::ignore;  // The one that `get_next` returned last.

bool is_outer() { return parsing_mode == ParsingMode::outer; }

// Code between bars may stand in a comment within a declaration, which it must leave as it was.
TypeDeclaration outer_declaration;
TypeDeclaration inner_declaration;
TypeDeclaration& declaration() { return is_outer() ? outer_declaration : inner_declaration; }

bool is_empty_line() { return std::ranges::all_of(cur0_prms->text(), is_blank); }

// Words.

// Takes the rest of the word whose first character has been taken.
void take_word() {
  const char* const first = loc - 1;
  take_while([](char c) { return is_identifier_char(c) || (c == '.' && params.in_format); });
  id_text = {first, loc};
}

// In Fortran and Ratfor a '%' selects a component, whose name is no word of the language.
bool names_component() { return previous_token == '%' && in_fortran_like(); }

NameRole role_of_name() {
  if (names_component()) return NameRole::component;
  if (declaration().declares(parse_params.at_beginning)) return NameRole::declared;
  return NameRole::as_spelt;
}

Code get_identifier() {
  take_word();
  name_role = role_of_name();
  if (name_role != NameRole::as_spelt) return code::identifier;
  if (in_fortran_like()) {
    if (id_text == pformat) {
      params.in_format = true;
      return code::begin_format_stmt;
    }
    if (id_text == pdata) {
      params.in_data = true;
    } else if (parse_params.at_beginning && *loc == ':' && loc[1] != ':' &&
               !is_non_label(id_text)) {
      return code::stmt_label;
    }
  }
  if (is_include_like(id_text)) parse_params.after_include = true;
  return code::identifier;
}

// The "%" of "%val" begins a word, except where it is an operator.
bool begins_identifier(char c) {
  return is_identifier_char(c) || (c == '%' && !is_c_like(params.language) && !params.is_90);
}

bool take_dot_operator() {
  const std::string_view rest = rest_of_line();
  const auto length =
      static_cast<std::size_t>(std::ranges::find_if_not(rest, is_letter) - rest.begin());
  if (length == 0 || length > kLongestDotName || loc[length] != wt_style.dot_constant_end) {
    return false;
  }
  std::transform(loc, loc + length, loc, to_upper);
  id_text = {loc, length};
  loc += length + 1;
  return true;
}

// Preprocessor lines.

Code open_preprocessor_line() {
  parse_params.preprocessing = true;
  take_while(is_blank);
  if (rest_of_line().starts_with(pinclude)) parse_params.after_include = true;
  return code::left_preproc;
}

// The word after the '#' is an identifier that begins with '#', whatever blanks stood between them.
Code get_directive_word() {
  parse_params.at_beginning = false;
  loc[-1] = '#';
  take_word();
  return code::identifier;
}

// Tokens.

Code end_statement() {
  return std::exchange(params.in_format, false) ? code::end_format_stmt : ';';
}

bool begins_string(char c) {
  if (c == '\'' || c == '"') return true;
  return parse_params.after_include && !in_comment &&
         (c == '(' || (c == '<' && is_c_like(params.language)));
}

// As in "data mask /Z'FF'/".
bool begins_radix_string(char c) {
  return params.in_data && params.is_90 && is_one_of(c, "BOZ") && is_one_of(*loc, "'\"");
}

// A control character must not pass for the token that has its code.
bool is_white_space(char c) { return c <= ' ' && c != code::typed_semi && c != code::force_line; }

std::optional<Code> prs_regular_code(char c) {
  if (is_white_space(c)) return params.N_mode ? std::optional(' ') : std::nullopt;
  if (c == wt_style.dot_constant_begin && params.dot_ops && in_fortran_like() &&
      take_dot_operator()) {
    return code::dot_const;
  }
  if (begins_number(c)) return get_number();
  if (begins_radix_string(c)) return get_string(*loc++, c);
  if (begins_identifier(c)) return get_identifier();
  if (begins_string(c)) return get_string(c);
  if (c == ';') return end_statement();
  if (c == '#' && parse_params.at_beginning && is_c_like(params.language)) {
    return open_preprocessor_line();
  }
  const Code token = get_punctuation(c);
  if (token == code::macro_module_name) take_module_name();
  return token;
}

// An "@" before a comment asks the extractor to keep it, and means nothing here.
std::optional<Code> get_command() {
  const std::string_view rest = rest_of_line();
  if (rest.starts_with("/*") || rest.starts_with("//") || rest.starts_with(kLongComment) ||
      rest.starts_with(kShortComment)) {
    return get_punctuation(*loc++);
  }
  return get_control_code();
}

// Lines.

// The alternative input mode makes tokens of blanks, but not of those before "@#".
void skip_blanks() {
  if (parse_params.preprocessing || params.language == Language::tex) return;
  char* const first = loc;
  take_while(is_blank);
  if (params.N_mode && !rest_of_line().starts_with("@#")) loc = first;
}

// In the 90 dialects a comment may stand between an '&' and the line that it joins.
std::optional<Code> pass_automatic_line_end() {
  drop_rest_of_line();
  if (!std::exchange(last_was_cmnt, false) || !std::exchange(lst_ampersand, false)) {
    return std::nullopt;
  }
  if (!next_line()) {
    err0_print(Origin::mavodoc, "Section ended in middle of Fortran-90 continuation");
    return code::new_module;
  }
  app_str("\\indent");
  return std::nullopt;
}

// The token, if any, that the end of the line makes.
std::optional<Code> get_line_end() {
  if (parse_params.preprocessing) {
    parse_params = {};
    return code::right_preproc;
  }
  if (stop_at_line_end) return code::DUV_definition;
  if (is_outer() && has_automatic_line_ends() && !cur0_prms->text().empty()) {
    return pass_automatic_line_end();
  }
  return std::nullopt;
}

bool begin_next_line() {
  const bool skip_empty_lines = std::exchange(eat_blank_lines, false);
  do {
    if (!next_line()) return false;
  } while (skip_empty_lines && cur0_prms->text().empty());
  return true;
}

std::optional<Code> continue_on_next_line() {
  if (is_outer()) statement.note('&');
  if (!begin_next_line()) return code::new_module;
  return std::nullopt;
}

// One step through the input, which may or may not end in a token.
std::optional<Code> scan() {
  if (parse_params.preprocessing && parse_params.at_beginning) return get_directive_word();
  if (is_outer() && !stop_at_line_end && statement.ends_here()) return end_statement();
  if (loc >= limit()) {
    if (const auto token = get_line_end()) return token;
    if (loc > limit() && !begin_next_line()) return code::new_module;
  }

  const bool is_line_start = loc == cur0_prms->buffer && !parse_params.preprocessing;
  const bool resumes_statement = is_line_start && is_outer() && statement.is_continued();
  if (is_outer()) parse_params.at_beginning = is_line_start && !resumes_statement;
  if (is_line_start && (is_outer() ? is_empty_line() : loc == limit())) {
    drop_rest_of_line();
    return code::big_line_break;
  }

  skip_blanks();
  if (loc == limit() && stop_at_line_end) return std::nullopt;
  const char c = *loc++;
  if (parse_params.preprocessing && is_blank(c)) return code::macro_space;
  if (c == cont_char && loc == limit()) return continue_on_next_line();
  if (c == '&' && resumes_statement) return std::nullopt;  // The other half of the joint.
  if (c == '@') return get_command();
  return params.language == Language::tex ? prs_TeX_code(c) : prs_regular_code(c);
}

}  // namespace

Code get_next() {
  name_role = NameRole::as_spelt;
  std::optional<Code> token = scan();
  while (!token) token = scan();
  declaration().note(*token, parse_params.at_beginning);

  if (*token == code::new_module) {
    parse_params = {};
  } else if (!parse_params.preprocessing && *token != code::begin_language) {
    parse_params.at_beginning = false;
  }
  if (is_outer()) statement.note(*token);
  previous_token = *token;
  return *token;
}

bool start_column_mode() {
  const bool by_columns =
      in_fortran_like() ? !params.free_form[params.lan_no] : params.language == Language::tex;
  if (by_columns) {
    drop_rest_of_line();
    column_mode = true;
  }
  return by_columns;
}

void follow_language_switch() {
  if (is_c_like(params.language) || params.language == Language::verbatim) {
    column_mode = false;
  } else if (is_outer()) {
    start_column_mode();
  }
}

}  // namespace mavo
