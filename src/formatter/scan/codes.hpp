// What the formatter's scanner returns: one byte for each token.
//
// A printable character stands for itself. The values below the blank name operators of several
// characters, and those from 125 up name the "@" commands and the tokens that carry a text. The
// order at the top matters: a code from `formatt` up ends a run of code, one from `begin_code` up
// ends the definition part, and only `new_module` ends the code part.

#pragma once

#include <cstdint>

#include "core/input/marks.hpp"

namespace mavo {

// A token of the scanner: a character, or one of the constants below.
using Code = char;

namespace code {

// No token: an unusable command, or one that only the extractor obeys.
constexpr Code ignore = 0;

// Operators and punctuation. An operator's code is also its row of the operator table.
constexpr Code minus_minus = 1;           // --
constexpr Code verbatim = 2;              // @=...@>, in id_text
constexpr Code force_line = 3;            // That very byte in the source.
constexpr Code and_and = 4;               // &&
constexpr Code star_star = 5;             // ** and ^ in Fortran, ^^ anywhere
constexpr Code ellipsis = 8;              // ...
constexpr Code begin_comment = 9;         // See long_comment and doing_cdir.
constexpr Code plus_plus = 11;            // ++
constexpr Code begin_language = 14;       // A language command, already obeyed.
constexpr Code compound_assignment = 15;  // See assignment_token.
constexpr Code gt_gt = 16;                // >>
constexpr Code left_array = 17;           // (/
constexpr Code lt_lt = 18;                // <<
constexpr Code dot_const = 19;            // .AND., .TRUE. and so on; the letters are in id_text
constexpr Code right_array = 21;          // /)
constexpr Code slash_slash = 22;          // Concatenation.
constexpr Code stmt_label = 24;           // A number or a construct name, in id_text.
constexpr Code minus_gt = 25;             // ->
constexpr Code not_equal = 26;            // != and <>
constexpr Code paste = 27;                // ##
constexpr Code lt_eq = 28;                // <=
constexpr Code gt_eq = 29;                // >=
constexpr Code eq_eq = 30;                // ==
constexpr Code or_or = 31;                // ||

// A ';' that the author typed in fixed-form Fortran: the reader's mark, passed on.
constexpr Code typed_semi = kTypedSemicolon;

// The two ends of a FORMAT statement. A letter is never a token by itself, so these are free.
constexpr Code begin_format_stmt = 121;  // The word "format", in id_text.
constexpr Code end_format_stmt = 122;

// Commands that the scanner obeys itself. Only a reader of TeX text meets their codes.
constexpr Code switch_math_flag = 125;  // @$
constexpr Code underline = 126;         // @_
constexpr Code L_switch = 128;          // @L
constexpr Code begin_C = 129;           // @c
constexpr Code begin_RATFOR = 130;      // @r
constexpr Code begin_FORTRAN = 131;     // @n
constexpr Code begin_TEX = 133;         // @x, which switches nothing
constexpr Code begin_zundo = 134;       // @N

// Operators of the macro processor, and two of Fortran-90 and C++.
constexpr Code dont_expand = 136;        // #!
constexpr Code auto_label = 137;         // #:
constexpr Code all_variable_args = 138;  // #.
constexpr Code macro_module_name = 139;  // #<...@>, in cur_module
constexpr Code eq_gt = 140;              // =>
constexpr Code colon_colon = 141;        // ::

// Tokens whose text is in id_text.
constexpr Code constant = 152;  // Re-encoded: see numbers.hpp.
constexpr Code string = 153;    // With its quotes; also a run of TeX-language code.
constexpr Code identifier = 154;
constexpr Code xref_roman = 155;       // @^...@>
constexpr Code xref_wildcard = 156;    // @9...@>
constexpr Code xref_typewriter = 157;  // @. ...@>
constexpr Code TeX_string = 158;       // @t...@>

// Commands inside code.
constexpr Code ascii_constant = 159;      // @' and @"
constexpr Code join = 160;                // @&
constexpr Code thin_space = 161;          // @,
constexpr Code math_break = 162;          // @|
constexpr Code line_break = 163;          // @/
constexpr Code big_line_break = 164;      // @#, and an empty line
constexpr Code no_line_break = 165;       // @~
constexpr Code pseudo_semi = 166;         // @;
constexpr Code defd_at = 167;             // @[
constexpr Code begin_meta = 168;          // @(
constexpr Code end_meta = 169;            // @)
constexpr Code macro_space = 170;         // A blank inside a preprocessor line.
constexpr Code copy_mode = 171;           // Only in translations, around a comment.
constexpr Code toggle_output = 172;       // Either end of a file included with @I.
constexpr Code left_preproc = 176;        // The '#' that opens a preprocessor line.
constexpr Code right_preproc = 177;       // The end of that line.
constexpr Code Compiler_Directive = 179;  // @?
constexpr Code new_output_file = 180;     // @o, with the name in id_text
constexpr Code implicit_reserved = 181;   // @]
constexpr Code trace = 182;               // @0, @1, @2
constexpr Code invisible_cmnt = 185;      // @%
constexpr Code pseudo_expr = 186;         // @e
constexpr Code pseudo_colon = 187;        // @:
constexpr Code begin_bp = 188;            // @{
constexpr Code no_index = 190;            // @-
constexpr Code yes_index = 191;           // @+
constexpr Code no_mac_expand = 192;       // @!
constexpr Code protect_code = 193;        // @p

// Commands that begin a definition.
constexpr Code formatt = 200;         // @f
constexpr Code limbo_text = 203;      // @l
constexpr Code op_def = 204;          // @v
constexpr Code macro_def = 205;       // @w
constexpr Code definition = 208;      // @d
constexpr Code undefinition = 209;    // @u
constexpr Code DUV_definition = 210;  // @m, @#define
constexpr Code m_ifdef = 216;         // @#ifdef, and so on
constexpr Code m_ifndef = 217;
constexpr Code m_if = 218;
constexpr Code m_else = 219;
constexpr Code m_elif = 220;
constexpr Code m_endif = 221;
constexpr Code m_for = 222;
constexpr Code m_endfor = 223;
constexpr Code m_line = 224;
constexpr Code m_undef = 225;

// Commands that begin a code part or a section.
constexpr Code begin_code = 232;   // @a
constexpr Code module_name = 233;  // @<...@>, in cur_module
constexpr Code new_module = 234;   // "@ " and @*, and the end of the input

}  // namespace code

// Whether `c` ends a run of code or of TeX text: it begins a definition or a section, or it is @a
// or a module name.
constexpr bool ends_code(Code c) { return c >= code::formatt; }

// Whether `c` is @L or one of the commands that are their own language letter.
constexpr bool is_language_command(Code c) {
  return c >= code::L_switch && c <= code::begin_FORTRAN;
}

// Whether `c` only shapes the layout of code: a break, a join, a pseudo token. Outside code it has
// nothing to act on.
constexpr bool lays_out_code(Code c) {
  switch (c) {
    case code::join:
    case code::thin_space:
    case code::line_break:
    case code::big_line_break:
    case code::no_line_break:
    case code::pseudo_semi:
    case code::pseudo_expr:
    case code::pseudo_colon:
    case code::Compiler_Directive:
    case code::begin_bp:
    case code::no_index: return true;
    default: return false;
  }
}

// The compound assignments, in the order of their rows in the operator table.
enum class Assignment : std::uint8_t {
  plus,
  minus,
  star,
  slash,
  mod,
  caret,
  ampersand,
  bar,
  shift_right,
  shift_left,
  triple_bar,  // "|||", which is set as a single bar
};

// Bytes that the scanner puts into the text of a `code::string` for the typesetter.
constexpr char kTeXSpace = 1;     // A blank after a TeX control word.
constexpr char kBreakMark = 127;  // A long string may be broken here.

}  // namespace mavo
