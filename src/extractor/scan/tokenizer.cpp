#include "extractor/scan/tokenizer.hpp"

#include <array>
#include <new>
#include <string>
#include <utility>

#include "core/commands.hpp"
#include "core/dot_operators.hpp"
#include "core/style/parameters.hpp"
#include "core/tex_categories.hpp"
#include "core/words.hpp"
#include "extractor/scan/collector.hpp"
#include "extractor/scan/comments.hpp"
#include "extractor/scan/control_codes.hpp"
#include "extractor/scan/numbers.hpp"
#include "extractor/scan/strings.hpp"

namespace mavo {
namespace {

// Holds the text of a result that is made of tokens.
std::string ready_tokens;

Lexeme ready(std::initializer_list<char> bytes) {
  ready_tokens = bytes;
  return {.code = code::kReadyTokens, .text = ready_tokens};
}

// Line ends

// Statements of fixed-form Fortran and of Ratfor end at a ';', so only their empty lines count.
bool only_empty_lines_count() {
  return (is_fortran(params.language) || translating_ratfor()) && !free_Fortran && !keeps_blanks();
}

bool line_end_counts() { return !only_empty_lines_count() || cur0_prms->text().empty(); }

Lexeme end_compiler_directive() {
  scanner.in_cdir = false;
  Collector text;
  text.add_token(tok::kDirective);
  text.add_token(tok::kErased);
  return text.finish(tok::kString);
}

// A free-form statement needs no ';'. The end of a FORMAT ends the output line, as a newline would.
bool format_ends_with_line() {
  return params.in_format && free_Fortran && !scanner.after_ampersand;
}

bool advance_to_next_line() {
  bool more = next_line();
  if (std::exchange(scanner.eat_blank_lines, false)) {
    while (more && cur0_prms->text().empty()) more = next_line();
  }
  return more;
}

// What stands in the text between the last line and the one that has just been read.
void append_line_break(std::string& text) {
  if (std::exchange(scanner.insrt_line, false)) text += line_mark();

  // A mark would cut a directive short, so there it waits. Lines are joined in code, and the mark
  // that follows them waits for code too.
  bool renumbered = false;
  if (!scanner.preprocessing) {
    renumbered = std::exchange(prn_where, false);
    if (!scanner.scanning_defn && std::exchange(scanner.lines_joined, false)) renumbered = true;
  }
  if (renumbered) {
    if (scanner.scanning_defn) return;
    text += tok::kNewline;
    text += line_mark();
    // The newline that stands for an empty line must follow the mark that numbers it.
    if (only_empty_lines_count() && cur0_prms->text().empty()) text += tok::kNewline;
  } else if (!scanner.suppress_newline && line_end_counts()) {
    text += tok::kNewline;
  }
}

Lexeme read_line_end() {
  if (!cur0_prms->text().ends_with(cont_char)) scanner.preprocessing = false;
  if (scanner.in_cdir) return end_compiler_directive();

  if (format_ends_with_line()) {
    params.in_format = false;
    scanner.suppress_newline = true;
    return {.code = tok::kEndFormat};
  }
  if (from_buffer || stop_the_scan) return {.code = code::kEndOfScan};
  if (!advance_to_next_line()) return {.code = code::kNewModule};

  ready_tokens.clear();
  if (scanner.owed_newlines > 0 && !scanner.preprocessing)
    ready_tokens.assign(std::exchange(scanner.owed_newlines, 0), '\n');
  append_line_break(ready_tokens);
  scanner.suppress_newline = false;
  return ready_tokens.empty() ? kNothing : Lexeme{.code = tok::kNewline, .text = ready_tokens};
}

// Words

bool starts_identifier(char c) {
  if (c == '%') return !is_c_like(params.language) && !params.is_90;
  return is_letter(c) || c == '_' || c == '$';
}

// C and C++ take identifiers in UTF-8.
bool is_wide_letter(char c) {
  return !is_ascii(c) && is_c_like(params.language) && !keeps_blanks();
}

bool is_encoding_prefix(std::string_view word) {
  return word == "L" || word == "u" || word == "U" || word == "u8";
}

// Tells a variable named "format" from the keyword, by what comes after it.
bool follows_a_variable() {
  const Scoped only_looking(loc);
  take_while(is_blank);
  return loc < limit() && (is_one_of(*loc, ",)=.") || (*loc == '/' && loc[1] != '*'));
}

Lexeme read_identifier() {
  const char* const start = loc++;
  take_while([](char c) {
    return is_identifier_character(c) || (c == '.' && params.in_format) || is_wide_letter(c);
  });
  const std::string_view word(start, loc);

  if (is_c_like(params.language) && (*loc == '"' || *loc == '\'') && is_encoding_prefix(word))
    return {.code = tok::kConstant, .text = word, .form = Form::prefix};
  if (is_fortran_like(params.language) && word == pformat && !follows_a_variable()) {
    params.in_format = true;
    return {.code = tok::kBeginFormat};
  }
  scanner.after_include = is_ratfor(params.language) && is_include_like(word);
  return {.code = code::kIdentifier, .text = word};
}

// The '#' and the word of a C directive make one identifier, whatever blanks stand between them.
Lexeme begin_preprocessor_line() {
  scanner.preprocessing = true;
  ++loc;
  take_while(is_blank);
  *--loc = '#';
  return read_identifier();
}

// Operators

bool always() { return true; }
bool in_fortran_like() { return is_fortran_like(params.language); }
bool outside_format() { return in_fortran_like() && !params.in_format; }
bool without_compound_ops() { return outside_format() && !params.ops_allowed; }
bool outside_cpp() { return params.language != Language::cpp; }
bool in_cpp_code() { return params.language == Language::cpp && !scanner.scanning_meta; }

struct Operator {
  char first, second;
  char token;
  bool (*applies)() = always;
};

constexpr Operator kOperators[] = {
    {'!', '=', tok::kNotEqual},
    {'#', '#', tok::kPaste},
    {'#', '<', code::kMacroModuleName},
    {'&', '&', tok::kAnd},
    {'*', '*', tok::kPower, in_fortran_like},
    {'+', '+', tok::kIncrement},
    {'-', '-', tok::kDecrement},
    {'-', '>', tok::kArrow},
    {'/', '/', tok::kConcatenate, outside_format},
    {'/', '=', tok::kNotEqual, without_compound_ops},
    {':', ':', tok::kScope, in_cpp_code},
    {'<', '=', tok::kLessEqual},
    {'<', '<', tok::kShiftLeft},
    {'<', '>', tok::kNotEqual, outside_cpp},
    {'=', '=', tok::kEqual},
    {'>', '=', tok::kGreaterEqual},
    {'>', '>', tok::kShiftRight},
    {'\\', '/', tok::kConcatenate, outside_format},
    {'^', '^', tok::kPower},
    {'|', '|', tok::kOr},
};

// Most punctuation is followed by none of these, and needs no search.
constexpr auto kEndsOperator = [] {
  std::array<bool, 256> ends{};
  for (const Operator& op : kOperators) ends[op.second] = true;
  return ends;
}();

const Operator* find_operator(char first, char second) {
  if (!kEndsOperator[second]) return nullptr;
  for (const Operator& op : kOperators) {
    if (op.first == first && op.second == second && op.applies()) return &op;
  }
  return nullptr;
}

Lexeme read_operator() {
  const char c = *loc++;
  if (params.language == Language::verbatim || loc == limit()) return {.code = c};

  const Operator* const op = find_operator(c, *loc);
  if (op == nullptr) return {.code = c == '^' && in_fortran_like() ? tok::kPower : c};
  ++loc;
  if (op->token != code::kMacroModuleName) return {.code = op->token};
  return {.code = op->token, .module = read_module_name(code::kNewModule)};
}

// ".EQ." and its kin, between the delimiters that the style gives.
std::optional<Dot> read_dot_operator() {
  if (*loc != wt_style.dot_constant_begin || !in_fortran_like() || !params.dot_ops)
    return std::nullopt;
  char* end = loc + 1;
  while (is_letter(*end)) ++end;
  const std::string_view letters(loc + 1, end);
  if (letters.empty() || letters.size() > kLongestDotName || end == limit() ||
      *end != wt_style.dot_constant_end)
    return std::nullopt;
  loc = end + 1;
  return dot_code(letters);
}

// Code

Lexeme read_white_space() {
  const char c = *loc++;
  if (!keeps_blanks()) return scanner.preprocessing ? Lexeme{.code = ' '} : kNothing;
  if (c == ' ') return {.code = ' '};
  return c == '\t' ? Lexeme{.code = tok::kTab} : ready({tok::kRawByte, c});
}

// The continuation character, as the last of its line.
Lexeme read_continuation() {
  const char c = *loc++;
  if (translating_ratfor() && params.auto_semi[params.lan_no]) return kNothing;
  return {.code = c};
}

// Whatever may be more than a word or an operator. Kept out of line, so that those stay cheap.
[[gnu::noinline]] Lexeme read_other(char c, bool after_include) {
  const bool verbatim = params.language == Language::verbatim;

  if (is_space(c)) return read_white_space();
  if (may_open_comment(c)) {
    if (const auto opener = comment_at_loc()) return read_comment(*opener, params.keep_comments);
  }
  if (c == cont_char && loc + 1 == limit()) return read_continuation();
  if (c == '.' && accept("...")) return {.code = tok::kEllipsis};
  if (const auto dot = read_dot_operator())
    return ready({tok::kDotOperator, static_cast<char>(*dot)});
  if (at_number()) return read_number();
  if (((c == '"' || c == '\'') && !verbatim) || (c == '(' && after_include)) return read_string();
  if (c == '@') return get_control_code();
  if (c == '#' && scanner.at_line_start && is_c_like(params.language))
    return begin_preprocessor_line();
  if (c == ';' && params.in_format) {
    ++loc;
    params.in_format = false;
    return {.code = tok::kEndFormat};
  }
  if (is_wide_letter(c)) return read_identifier();
  if (c == kTypedSemicolon && fixed_form_Fortran()) return {.code = *loc++};
  if (is_raw_byte(c)) return ready({tok::kRawByte, *loc++});
  return read_operator();
}

// The punctuation that `read_other` has no case for, unless the style has given it a meaning.
bool begins_operator(char c, bool after_include) {
  static constexpr ByteClass kPunctuation(
      [](char b) { return is_one_of(b, "()[]{},;:?=<>+-*&|"); });
  return kPunctuation(c) && !after_include && !params.in_format && c != cont_char &&
         c != wt_style.dot_constant_begin;
}

Lexeme prs_regular_code() {
  const char c = *loc;
  const bool after_include = std::exchange(scanner.after_include, false);
  if (begins_operator(c, after_include)) return read_operator();
  return starts_identifier(c) ? read_identifier() : read_other(c, after_include);
}

// TeX code is not cut into tokens: it comes in runs, each up to a comment or the end of the line.
bool is_tex_comment(char c) { return TeX[c] == TexCategory::comment; }

Lexeme read_tex_comment() {
  const bool begins_line = loc == cur0_prms->buffer;
  if (scanner.is_DUV_macro || !(params.keep_comments || (params.tex_cmnts && !begins_line))) {
    drop_rest_of_line();
    scanner.suppress_newline = true;
    return kNothing;
  }
  Collector text(rest_of_line().size());
  text.add_token(tok::kBeginTexComment);
  text.add(rest_of_line());
  text.add_token(tok::kEndTexComment);
  loc = limit();
  return text.finish(tok::kString, Form::comment);
}

Lexeme prs_TeX_code() {
  if (is_tex_comment(*loc)) return read_tex_comment();
  if (*loc == '@') return get_control_code();

  Collector text(rest_of_line().size());
  do {
    text.add(*loc++);
  } while (loc < limit() && !(is_tex_comment(*loc) && loc[-1] != '\\'));
  return text.finish(tok::kString);
}

// Where blanks are kept, those before "@#" or the end of the line still are not.
void skip_insignificant_blanks() {
  char* const start = loc;
  if (keeps_blanks()) {
    take_while(is_blank);
    if (loc < limit() && !rest_of_line().starts_with("@#")) loc = start;
  } else {
    take_while(is_space);
  }
}

// One attempt at a result.
Lexeme scan() {
  if (scanner.comment_continues) return skip_continued_comment();
  if (loc >= limit()) {
    drop_rest_of_line();
    return read_line_end();
  }
  if (loc == cur0_prms->buffer) scanner.at_line_start = !scanner.preprocessing && !from_buffer;

  // The compiler is to see this continuation, so the line end is not joined away.
  if (*loc == cont_char && loc + 1 == limit() && (scanner.preprocessing || free_Fortran)) {
    drop_rest_of_line();
    return {.code = free_Fortran ? '&' : cont_char};
  }

  if (params.language == Language::tex && !scanner.scanning_defn) return prs_TeX_code();
  if (is_space(*loc) && !scanner.preprocessing) {
    char* const start = loc;
    skip_insignificant_blanks();
    if (loc != start) return kNothing;
  }
  return prs_regular_code();
}

}  // namespace

Lexeme get_next() {
  Lexeme lexeme = scan();
  if (lexeme.code == code::kIgnore) {
    do {
      new (&lexeme) Lexeme(scan());  // In place: copying a result just made stalls the processor.
    } while (lexeme.code == code::kIgnore);
    lexeme.spaced = true;
  }
  if (lexeme.code != tok::kEndFormat && lexeme.code != code::kReadyTokens)
    scanner.suppress_newline = false;  // The line has gone on, or ended, since that was asked for.
  if (lexeme.code != tok::kNewline && lexeme.form != Form::comment) {
    scanner.at_line_start = false;
    scanner.after_ampersand = lexeme.code == '&';
  }
  return lexeme;
}

}  // namespace mavo
