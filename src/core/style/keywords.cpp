/*
 * Builds one table, sorted by keyword, that ties each style keyword to the address of the
 * parameter it sets. A caller finds a row with `find_sty` and hands it the token's text through
 * `set`. That converts the text by the `store` overload for the parameter's type, or by a setter
 * of the row's own where a value must be checked, gathered or acted upon. The rows point into the
 * global style structures, so a new value is in force there at once.
 */
#include "core/style/keywords.hpp"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "core/bytes.hpp"
#include "core/colors.hpp"
#include "core/fields.hpp"
#include "core/messages.hpp"

namespace mavo {
namespace {

// Storing a value, by the type of its parameter.

void store(std::string& parameter, std::string_view value) { parameter = value; }

void store(CODES& parameter, std::string_view value) { parameter = value; }

// Only the first character counts. The test for an empty value is needed because `front` must not
// be called on an empty view.
void store(char& parameter, std::string_view value) {
  parameter = value.empty() ? '\0' : value.front();
}

void store(int& parameter, std::string_view value) {
  while (!value.empty() && is_space(value.front())) value.remove_prefix(1);
  // `value` is this function's own view, so dropping the leading blanks leaves the caller's text
  // alone. A value of blanks alone arrives here empty.
  parameter = take_integer(value);
}

// The words replace the former list and do not add to it. Those after the first `kLongestList` are
// dropped without a message.
void store(TCAP_LIST& extensions, std::string_view value) {
  const std::vector<std::string_view> words = words_of(value);
  extensions.assign(words.begin(), words.end());
  if (extensions.size() > kLongestList) extensions.resize(kLongestList);
}

void store(ColorDefinition& parameter, std::string_view value) { termset(parameter, value); }

struct ColorName {
  std::string_view name;
  COLOR color;
};

// "default" and "normal" both stand for `COLOR::normal`. Names are compared exactly, so "Red" is
// not found.
constexpr ColorName clr_match[] = {
    {"blue", COLOR::blue},     {"default", COLOR::normal}, {"green", COLOR::green},
    {"normal", COLOR::normal}, {"orange", COLOR::orange},  {"red", COLOR::red},
    {"yellow", COLOR::yellow},
};

void store(COLOR& parameter, std::string_view value) {
  const auto* match = std::ranges::find(clr_match, value, &ColorName::name);
  if (match != std::end(clr_match)) {
    parameter = match->color;
  } else {
    // An unknown name does not leave the old colour in place: "purple" gives this warning and sets
    // `COLOR::normal`.
    warn("! Color name \"%s\" is invalid; replaced by \"default\"\n", value);
    parameter = COLOR::normal;
  }
}

// The setters that do more.

void add_str(const S_MAP::Parameter& parameter, std::string_view value) {
  // Values pile up here instead of replacing each other: "a" followed by "b" leaves "a", a line
  // break and "b", after any text that the parameter held at the start. As in the other setters,
  // `std::get` throws if the row's parameter has another type, so only rows with a string may name
  // this one.
  std::string& text = *std::get<std::string*>(parameter);
  if (!text.empty()) text += '\n';
  text += value;
}

// In column 6, a blank or a zero would mean that the line is no continuation.
void ini_cchar(const S_MAP::Parameter& parameter, std::string_view value) {
  constexpr char kUsual = '&';
  char& c = *std::get<char*>(parameter);
  // Storing comes first so that the test sees just the character that will be used: "+x" passes as
  // '+', while "0" is refused and becomes '&'.
  store(c, value);
  if (is_printable(c) && !is_one_of(c, " 0")) return;
  // The message must come before the replacement, since it shows the refused character.
  err0_print(Origin::style, "Invalid continuation character '%c'; '%c' assumed", c, kUsual);
  c = kUsual;
}

void ini_output_line_length(const S_MAP::Parameter& parameter, std::string_view value) {
  constexpr int kShortest = 60;
  constexpr int kUsual = 72;
  constexpr int kLongest = 100;
  int& length = *std::get<int*>(parameter);
  store(length, value);
  // Both limits are allowed: 60 and 100 are kept, while 59 and 101 are reported and become 72.
  if (length >= kShortest && length <= kLongest) return;
  err0_print(Origin::style, "Invalid line length; %d assumed", kUsual);
  length = kUsual;
}

void ini_clr(const S_MAP::Parameter& parameter, std::string_view value) {
  int& mode = *std::get<int*>(parameter);
  store(mode, value);
  // `ini_colors` receives the new mode as soon as the keyword is set, without waiting for the rest
  // of the style input.
  ini_colors(mode);
}

// The table, group by group.

// One parameter with its keywords, which blanks separate.
struct Keywords {
  std::string_view keywords;
  S_MAP::Parameter parameter;
  // When this is null, the value is simply stored according to the parameter's type.
  S_MAP::Setter setter = nullptr;
};

using Rows = std::vector<S_MAP>;

// Each keyword gets a row of its own, with `ending` added.
void add(Rows& rows, std::initializer_list<Keywords> group, std::string_view ending = {}) {
  // A group entry such as "contents_tex contents_TeX" yields two rows that point to the same
  // parameter. Each row has its own `modified` flag, so using one spelling does not mark the
  // other.
  for (const auto& [keywords, parameter, setter] : group) {
    for (std::string_view keyword : words_of(keywords)) {
      // The ending is joined to the keyword itself: "suffix" with "_C" is entered as "suffix_C".
      // The row owns this new string, while the parameter stays where it is and is only pointed
      // to.
      rows.push_back({std::string(keyword).append(ending), parameter, setter});
    }
  }
}

// clang-format off
void add_back_matter(Rows& rows) {
  // The rows keep the addresses of these members, so the style structures must stay in place for
  // as long as the table is used.
  INDEX& index = w_style.index;
  add(rows, {
      {"index_name",                &index.name},
      {"index_tex",                 &index.tex},
      {"index_preamble",            &index.preamble},
      {"index_postamble",           &index.postamble},
      {"group_skip",                &index.group_skip},
      {"lethead_flag",              &index.lethead_flag},
      {"lethead_prefix",            &index.lethead_prefix},
      {"lethead_suffix",            &index.lethead_suffix},
      {"item_0",                    &index.item_0},
      {"delim_0",                   &index.delim_0},
      {"delim_n",                   &index.delim_n},
      {"encap_prefix",              &index.encap_prefix},
      {"encap_infix",               &index.encap_infix},
      {"encap_suffix",              &index.encap_suffix},
      {"underline_prefix",          &index.underline_prefix},
      {"underline_suffix",          &index.underline_suffix},
      {"language_prefix",           &index.language_prefix},
      {"language_suffix",           &index.language_suffix},
      {"collate",                   &index.collate},
      {"modules_tex",               &w_style.modules.tex},
      {"modules_preamble",          &w_style.modules.preamble},
      {"modules_postamble",         &w_style.modules.postamble},
      {"info",                      &w_style.modules.info},
      {"contents_tex contents_TeX", &w_style.contents.tex},
      {"contents_preamble",         &w_style.contents.preamble},
      {"contents_postamble",        &w_style.contents.postamble},
  });
}

// Keywords that differ only in case are separate rows with separate parameters: "format_id" sets
// `format.id`, and "format_ID" sets `format.ID`. Lookup must therefore respect case.
void add_word_formats(Rows& rows) {
  FORMAT& format = w_style.misc.format;
  MARK_DEFINED& mark = w_style.misc.mark;
  add(rows, {
      {"format_reserved",                         &format.reserved},
      {"format_RESERVED",                         &format.RESERVED},
      {"format_short_identifier format_short_id", &format.short_id},
      {"format_identifier format_id",             &format.id},
      {"format_IDENTIFIER format_ID",             &format.ID},
      {"format_outer_macro",                      &format.outer_macro},
      {"format_OUTER_MACRO",                      &format.OUTER_MACRO},
      {"format_DUV_macro",                        &format.DUV_macro},
      {"format_DUV_MACRO",                        &format.DUV_MACRO},
      {"format_intrinsic",                        &format.intrinsic},
      {"format_keyword",                          &format.keyword},
      {"format_KEYWORD",                          &format.KEYWORD},
      {"format_typewriter",                       &format.typewriter},
      {"format_wildcard",                         &format.wildcard},
      {"mark_defined_generic_name",               &mark.generic_name},
      {"mark_defined_fcn_name",                   &mark.fcn_name},
      {"mark_defined_DUV_macro",                  &mark.DUV_macro},
      {"mark_defined_outer_macro",                &mark.outer_macro},
      {"mark_defined_exp_type",                   &mark.exp_type},
      {"mark_defined_typedef_name",               &mark.typedef_name},
  });
}

void add_document_layout(Rows& rows) {
  W_MISC& misc = w_style.misc;
  // The two limbo texts use `add_str`, so repeating their keywords adds lines. Repeating one of
  // the other keywords in this group replaces the earlier value.
  add(rows, {
      {"macros",                            &misc.macros},
      {"doc_preamble preamble_doc",         &misc.doc_preamble},
      {"doc_postamble postamble_doc",       &misc.doc_postamble},
      {"limbo limbo_begin",                 &misc.limbo_begin, add_str},
      {"limbo_end",                         &misc.limbo_end, add_str},
      {"unnamed_preamble preamble_unnamed", &misc.unnamed_preamble},
      {"named_preamble preamble_named",     &misc.named_preamble},
      {"indent_TeX",                        &misc.TeXindent},
      {"indent_code",                       &misc.codeindent},
      {"meta_TeX_begin",                    &misc.meta.TeX.begin},
      {"meta_TeX_end",                      &misc.meta.TeX.end},
      {"meta_code_begin",                   &misc.meta.code.begin},
      {"meta_code_end",                     &misc.meta.code.end},
      {"LaTeX_style LaTeX_class",           &misc.LaTeX.class_name},
      {"LaTeX_options LaTeX_class_options", &misc.LaTeX.class_options},
      {"LaTeX_package",                     &misc.LaTeX.package},
      {"LaTeX_package_options",             &misc.LaTeX.package_options},
      {"include_ext",                       &misc.include_ext},
  });
}

void add_code_layout(Rows& rows) {
  // The continuation character and the line length have setters because not every value will do;
  // the remaining rows store what they are given.
  add(rows, {
      {"cchar",         &t_style.cchar, ini_cchar},
      {"line_length_N", &t_style.line_length_N, ini_output_line_length},
      {"ASCII_fcn",     &t_style.ASCII_fcn},
      {"paren_num",     &t_style.paren.num},
      {"paren_nest",    &t_style.paren.nest},
      {"paren_len",     &t_style.paren.len},
  });

  // The order must be that of `lan_num`, because one index picks both the ending and the element
  // of each array below. At index 5, for example, the ending "_Cpp" makes "suffix_Cpp" set
  // `wt_style.suffix[5]`. An ending out of place would send its values to another language.
  constexpr PerLanguage<std::string_view> kEndings =
      {"_C", "_R", "_N", "_X", "_V", "_Cpp", "_R90", "_N90"};
  for (std::size_t i = 0; i < kLanguageCount; ++i) {
    add(rows, {
        {"cdir_start",      &t_style.cdir_start[i]},
        {"outer_def",       &t_style.outer[i].def},
        {"outer_undef",     &t_style.outer[i].undef},
        {"meta_top_hdr",    &t_style.meta[i].hdr.top},
        {"meta_prefix_hdr", &t_style.meta[i].hdr.prefx},
        {"meta_bottom_hdr", &t_style.meta[i].hdr.bottom},
        {"meta_top",        &t_style.meta[i].msg.top},
        {"meta_prefix",     &t_style.meta[i].msg.prefx},
        {"meta_bottom",     &t_style.meta[i].msg.bottom},
        {"protect",         &t_style.protect[i]},
        {"line_char",       &t_style.line_char[i]},
        {"suffix",          &wt_style.suffix[i]},
    }, kEndings[i]);
  }
}

void add_files_and_input(Rows& rows) {
  // The long suffix keywords point to array elements that `add_code_layout` also reaches through
  // its short endings. If the style input uses both forms for one language, the later value
  // stands.
  add(rows, {
      {"suffix_FORTRAN",     &wt_style.suffix[lan_num(Language::fortran)]},
      {"suffix_FORTRAN90",   &wt_style.suffix[lan_num(Language::fortran90)]},
      {"suffix_RATFOR",      &wt_style.suffix[lan_num(Language::ratfor)]},
      {"suffix_RATFOR90",    &wt_style.suffix[lan_num(Language::ratfor90)]},
      {"suffix_TEX",         &wt_style.suffix[lan_num(Language::tex)]},
      {"ext_delimiter",      &wt_style.ext_delimiter},
      {"ext_duv",            &wt_style.ext_duv},
      {"ext_change",         &wt_style.ext_change},
      {"ext_hduv",           &wt_style.ext_hduv},
      {"ext_hchange",        &wt_style.ext_hchange},
      {"null_file",          &wt_style.null_file},
      {"Idir",               &wt_style.Idir},
      {"dot_constant_begin", &wt_style.dot_constant_begin},
      {"dot_constant_end",   &wt_style.dot_constant_end},
      {"xchr",               &wt_style.xchr},
  });
}

void add_colors(Rows& rows) {
  // Apart from the mode, there are two kinds of row here. Those as far as "color_timing" choose a
  // colour by name for one use. Those from "color_default" on change the definition of a colour
  // itself, and so affect each use that has chosen it.
  add(rows, {
      {"color_mode",         &wt_style.color_mode, ini_clr},
      {"color_ordinary",     &wt_style.color_ordinary},
      {"color_program",      &wt_style.color_program},
      {"color_info",         &wt_style.color_info},
      {"color_warning",      &wt_style.color_warning},
      {"color_error",        &wt_style.color_error},
      {"color_fatal",        &wt_style.color_fatal},
      {"color_module_num",   &wt_style.color_module_num},
      {"color_line_num",     &wt_style.color_line_num},
      {"color_input_file",   &wt_style.color_input_file},
      {"color_include_file", &wt_style.color_include_file},
      {"color_output_file",  &wt_style.color_output_file},
      {"color_timing",       &wt_style.color_timing},
      {"color_default",      &wt_style.definition_of(COLOR::normal)},
      {"color_red",          &wt_style.definition_of(COLOR::red)},
      {"color_green",        &wt_style.definition_of(COLOR::green)},
      {"color_blue",         &wt_style.definition_of(COLOR::blue)},
      {"color_yellow",       &wt_style.definition_of(COLOR::yellow)},
      {"color_orange",       &wt_style.definition_of(COLOR::orange)},
  });
}
// clang-format on

void add_control_codes(Rows& rows) {
  constexpr std::string_view kCodeKeywords = R"(
      ascii_constant begin_bp begin_C begin_FORTRAN begin_meta begin_RATFOR begin_code begin_zndo
      big_line_break compiler_directive defd_at definition end_meta force_line format
      explicit_reserved insert_bp invisible_cmnt join limbo_text math_break module_name new_module
      new_output_file no_index no_line_break no_mac_expand pseudo_colon pseudo_expr pseudo_semi
      set_line_info switch_math_flag TeX_string thin_space trace undefinition underline verbatim
      DUV_definition xref_roman xref_typewriter xref_wildcard yes_index)";
  for (std::string_view keyword : words_of(kCodeKeywords)) {
    // The keyword is also the key into `c_style`, so a word added to the list must be spelled as
    // it is there. The address is kept in the row, and so must remain valid while later keywords
    // are looked up.
    add(rows, {{keyword, &c_style[keyword]}});
  }
}

Rows make_table() {
  Rows rows;
  add_back_matter(rows);
  add_word_formats(rows);
  add_document_layout(rows);
  add_code_layout(rows);
  add_files_and_input(rows);
  add_colors(rows);
  add_control_codes(rows);
  // The groups may be added in any order, but all before this line, as `mavo_map` promises its
  // rows in the order of their keywords.
  std::ranges::sort(rows, {}, &S_MAP::keyword);
  return rows;
}

}  // namespace

// Colours, colour definitions, extension lists and codes are all written as strings in the style
// input and are converted in `set`. A new parameter type that is written as a number or a
// character needs a line of its own here, or it will be taken for a string.
STY_TYPE S_MAP::type() const {
  if (std::holds_alternative<char*>(ptr)) return STY_TYPE::character;
  if (std::holds_alternative<int*>(ptr)) return STY_TYPE::integer;
  return STY_TYPE::string;
}

void S_MAP::set(std::string_view value) {
  // A setter takes over completely, so it has to store the value itself.
  if (init != nullptr) {
    init(ptr, value);
  } else {
    // The pointer's type selects the `store` overload during compilation. A type added to
    // `Parameter` therefore needs an overload too, or this line does not compile.
    std::visit([value](auto* parameter) { store(*parameter, value); }, ptr);
  }
  // This is set even when the value was refused and a usual one took its place, for it records
  // that the keyword was used, not that its value was accepted.
  modified = true;
}

std::span<S_MAP> mavo_map() {
  // The table is built at the first call and kept for the rest of the run. Callers get the rows
  // themselves, not copies, so that `set` can mark them; changing a keyword through the span would
  // upset the order.
  static Rows rows = make_table();
  return rows;
}

S_MAP* find_sty(std::string_view keyword) {
  const std::span<S_MAP> rows = mavo_map();
  // The search goes through the rows one by one and does not rely on their order.
  const auto row = std::ranges::find(rows, keyword, &S_MAP::keyword);
  // The pointer leads to the row in the table and stays valid, because no rows are added or
  // removed once the table has been built.
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace mavo
