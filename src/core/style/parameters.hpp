// The style parameters and their defaults: most of the layout of both programs' output.
//
// These are plain records. The style input sets them through the keyword table, once, during
// start-up; after that they are only read.

#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/languages.hpp"

namespace mavo {

// The formatter's parameters. `read_sty` gives some of them other defaults for LaTeX.

struct INDEX {
  std::string name = "INDEX";
  std::string tex = "INDEX.tex";  // The file's name; '#' stands for the document's.
  std::string preamble = "\\Qinx";
  std::string postamble = "\n\\Qfin";

  // A group is the entries with the same first letter.
  std::string group_skip = "\n\\Qindexspace\n";
  int lethead_flag = 0;  // Its heading is in capitals (> 0), in lower case (< 0) or absent.
  std::string lethead_prefix;
  std::string lethead_suffix;

  std::string item_0 = "\\:";  // Before an entry...
  std::string delim_0 = ", ";  // ...before its first section number...
  std::string delim_n = ", ";  // ...and before each further one.
  std::string encap_prefix;    // Around a section number.
  std::string encap_infix;
  std::string encap_suffix;
  std::string underline_prefix = "\\[";  // Around the number of a defining section.
  std::string underline_suffix = "]";
  std::string language_prefix = "\\(";  // Around the code of another language.
  std::string language_suffix = ")";

  // The bytes in the order in which they sort.
  std::string collate =
      " \1\2\3\4\5\6\7\10\11\12\13\14\15\16\17\20\21\22\23\24\25\26\27\30\31\32\33\34\35\36\37"
      "!\"#$%&'()*+,-./:;<=>?@[\\]^`{|}~_abcdefghijklmnopqrstuvwxyz0123456789";
};

struct MODULES {
  std::string tex = "MODULES.tex";
  std::string preamble = "\\Qmods";
  std::string postamble;
  std::string info = "\\Qinfo";
};

struct CONTENTS {
  std::string tex = "CONTENTS.tex";
  std::string preamble = "\n\\Qcon";
  std::string postamble;
};

// The macro that sets each kind of word. A name in capitals serves the words in capitals.
struct FORMAT {
  std::string reserved = "\\&";
  std::string RESERVED = "\\&";
  std::string short_id = "\\|";
  std::string id = "\\\\";
  std::string ID = "\\\\";
  std::string outer_macro = "\\\\";
  std::string OUTER_MACRO = "\\\\";
  std::string DUV_macro = "\\\\";
  std::string DUV_MACRO = "\\\\";
  std::string intrinsic = "\\@";
  std::string keyword = "\\.";
  std::string KEYWORD = "\\.";
  std::string typewriter = "\\.";
  std::string wildcard = "\\9";
};

// Not 0 for the kinds of name that show the section that defines them.
struct MARK_DEFINED {
  int generic_name = 1;
  int fcn_name = 0;
  int DUV_macro = 0;
  int outer_macro = 0;
  int exp_type = 1;
  int typedef_name = 0;
};

struct STR_INSERT {
  std::string begin;
  std::string end;
};

// What surrounds a meta comment.
struct W_META {
  STR_INSERT TeX = {"\\Begintt", "\\Endtt"};
  STR_INSERT code = {"\\QBM\\Begintt\n", "\\Endtt\\QEM"};
};

struct LATEX {
  std::string class_name = "article";
  std::string class_options;
  std::string package;
  std::string package_options;
};

struct W_MISC {
  std::string macros = "ridivud.sty";
  FORMAT format;
  std::string doc_preamble;
  std::string doc_postamble;
  std::string limbo_begin;
  std::string limbo_end;
  std::string unnamed_preamble;  // Accepted and listed, but not used.
  std::string named_preamble;
  MARK_DEFINED mark;
  std::string TeXindent = "1em";
  std::string codeindent = "1em";
  W_META meta;
  LATEX LaTeX;
  std::string include_ext = "H";  // Accepted and listed, but not used.
};

struct W_STYLE {
  INDEX index;
  MODULES modules;
  CONTENTS contents;
  W_MISC misc;
};

inline W_STYLE w_style;

// The extractor's parameters.

// What begins the definition and the undefinition of an outer macro.
struct T_OUTER {
  std::string def;
  std::string undef;
};

// A comment's first line, the start of each of its lines, and its last line.
struct T_META0 {
  std::string top;
  std::string prefx;
  std::string bottom;
};

struct T_META {
  T_META0 hdr;  // The comment at the head of a file.
  T_META0 msg;  // A meta comment.
};

// How many parenthesised lists a Fortran line may hold, how deeply nested, and how long.
struct PAREN {
  int num = 10;
  int nest = 10;
  int len = 100;
};

struct T_STYLE {
  char cchar = '&';  // Continues a Fortran line.
  int line_length_N = 72;
  std::string ASCII_fcn = "ASCIIstr";
  PAREN paren;

  PerLanguage<std::string> cdir_start = {"#pragma ", "C", "C", "", "", "#pragma ", "C", "C"};
  // Ends a preprocessor line that goes on.
  PerLanguage<std::string> protect = {"\\", "", "", "", "\\", "\\", "", ""};
  // Begins a line mark.
  PerLanguage<char> line_char = {'#', '*', '*', '%', '%', '#', '*', '*'};
  PerLanguage<T_OUTER> outer = {{
      {"#define ", "#undef "},  // C
      {"define", "undef"},      // Ratfor
      {"define", "undef"},      // Fortran
      {"\\def", "\\undef"},     // TeX
      {"#define", "#undef"},    // Verbatim
      {"#define ", "#undef "},  // C++
      {"define", "undef"},      // Ratfor-90
      {"define", "undef"},      // Fortran-90
  }};
  PerLanguage<T_META> meta = {{
      {{"#if(0)", "", "\n#endif"}, {"/*", "", "*/"}},      // C
      {{"", "C", "\n"}, {"", "C", ""}},                    // Ratfor
      {{"", "C", "\n"}, {"", "C", ""}},                    // Fortran
      {{"", "%", "\n"}, {"", "%", ""}},                    // TeX
      {{"#if(0)", "", "\n#endif"}, {"/*", "  ", "\n*/"}},  // Verbatim
      {{"#if(0)", "", "\n#endif"}, {"/*", "", "*/"}},      // C++
      {{"", "C", "\n"}, {"", "C", ""}},                    // Ratfor-90
      {{"", "C", "\n"}, {"", "C", ""}},                    // Fortran-90
  }};
};

inline T_STYLE t_style;

// The parameters of both programs.

enum class COLOR { normal, red, green, blue, yellow, orange };
inline constexpr std::size_t kColors = static_cast<std::size_t>(COLOR::orange) + 1;

// File-name extensions, or the strings that switch a terminal to a colour.
using TCAP_LIST = std::vector<std::string>;
inline constexpr std::size_t kLongestList = 20;

struct ColorDefinition {
  std::string names;  // Of terminal capabilities, two letters each...
  TCAP_LIST strings;  // ...and what they are on this terminal.
};

struct WT_STYLE {
  char ext_delimiter = '.';
  // What option "-e" tries for the document, an include file, and the change files of each.
  TCAP_LIST ext_duv = {"duv"};
  TCAP_LIST ext_hduv = {"hduv"};
  TCAP_LIST ext_change = {"ch"};
  TCAP_LIST ext_hchange = {"hch"};
  PerLanguage<std::string> suffix = {"c", "r", "f", "sty", "mk", "C", "r90", "f90"};
  std::string null_file = "NUL";
  std::string Idir;

  char dot_constant_begin = '.';
  char dot_constant_end = '.';
  std::string xchr;  // Accepted and listed, but not used.

  // The colour of each kind of console text, and what each colour is; see `ini_colors`.
  int color_mode = 0;
  COLOR color_ordinary{};
  COLOR color_program{};
  COLOR color_info{};
  COLOR color_warning{};
  COLOR color_error{};
  COLOR color_fatal{};
  COLOR color_module_num{};
  COLOR color_line_num{};
  COLOR color_input_file{};
  COLOR color_include_file{};
  COLOR color_output_file{};
  COLOR color_timing{};
  std::array<ColorDefinition, kColors> color_definitions;

  ColorDefinition& definition_of(COLOR color) {
    return color_definitions[static_cast<std::size_t>(color)];
  }
};

inline WT_STYLE wt_style;

// The letters that the style input gives to control codes in place of their usual ones.

using CODES = std::optional<std::string>;

// By the code's keyword.
using C_STYLE = std::map<std::string_view, CODES>;

inline C_STYLE c_style;

}  // namespace mavo
