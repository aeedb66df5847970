// The option record: the current language and every switch that may differ from one piece of
// code to the next.
//
// `params` is the working record. `global_params` is its state after the command line and the
// limbo, from which every section starts. A module name remembers the record in force where it
// first appeared, and so does each level of the extractor's output stack; the record is plain data
// so that these copies are cheap.

#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "core/languages.hpp"

namespace mavo {

class OutputFile;

// A per-language switch that is on for just these languages.
constexpr PerLanguage<bool> on_for(std::initializer_list<Language> chosen) {
  PerLanguage<bool> flags{};
  for (Language language : chosen) flags[lan_num(language)] = true;
  return flags;
}

// The kinds of definition that are typeset and cross-referenced, with their letters after "-W".
struct ShownDefinitions {
  bool formats = true;        // f
  bool upper_formats = true;  // F
  bool limbo_texts = true;    // l
  bool macros = true;         // m
  bool outer_macros = true;   // d
  bool operators = true;      // v
  bool identifiers = true;    // W, w
};

struct PARAMS {
  // The language.
  Language language = Language::none;
  std::size_t lan_no = 0;  // `lan_num(language)`.
  bool is_Cpp = false;     // The letter C means C++.
  bool is_90 = false;      // The letters N and R mean the 90 dialects.

  // States of the scanners and the grammar, saved and restored with the options.
  bool in_format = false;       // Inside a FORMAT statement.
  bool in_data = false;         // Inside a DATA statement.
  bool unordered_decl = false;  // The next declaration head loses its ';'.

  // How code is read.
  PerLanguage<bool> free_form =
      on_for({Language::c, Language::cpp, Language::ratfor, Language::ratfor90});
  PerLanguage<bool> auto_semi = on_for({Language::fortran});  // A line end is a ';'.
  PerLanguage<bool> slash_cmnts =                             // "//" begins a comment.
      on_for({Language::c, Language::cpp, Language::verbatim, Language::tex});
  PerLanguage<bool> bang_cmnts{};  // '!' begins a comment.
  PerLanguage<char> cont_chars = {'\\', '\\', '&', '\\', '\\', '\\', '\\', '&'};
  bool cont_at_start = false;  // A continued string resumes after a continuation character.
  bool paren_cont = false;     // Parenthesised strings are continued like quoted ones.
  bool ops_allowed = true;     // "++", "+=" and their kin in Fortran-like code.
  bool dot_ops = true;         // ".EQ.", ".TRUE." and their kin.
  bool lc_keywords = false;    // Fortran's I/O keywords also in lower case.
  bool m4 = false;             // The built-in names of m4 are reserved.
  bool N_mode = false;         // Blanks are kept and columns mean nothing.

  // Which files are read.
  bool ext_search = false;  // Names without an extension try the style file's lists.
  bool once_only = false;   // Each include file is read once.
  bool ignore_I = false;    // "@I" lines are dropped.
  bool skip_I = false;      // "@I" files are read but not typeset.

  // The console.
  bool beeps = true;
  bool statistics = false;
  bool semi_warnings = false;  // Tell of each ';' supplied in Ratfor.
  bool trace_chars = false;    // Echo each output character.
  bool trace_input = false;    // Echo each input line...
  bool trace_addrs = false;    // ...with its place in memory.

  // The extracted code.
  bool keep_comments = false;
  bool tex_cmnts = true;     // TeX code keeps the comments that do not begin a line.
  bool line_info = true;     // Line and section marks.
  bool resync_lines = true;  // A line mark follows a comment that begins a line.
  bool version_hdr = true;
  bool temp_files = false;     // Replace a file only when it has changed.
  bool deferred_ok = false;    // "@m" is allowed in the code part.
  bool do_labels = false;      // DO loops get a label and a CONTINUE.
  bool lc_tokens = false;      // Generated keywords are in lower case.
  bool ascii_xlate = false;    // ASCII constants and strings are translated.
  bool paren_brackets = true;  // Fortran's '[' and ']' are written as parentheses.
  bool truncating = false;     // Identifiers are cut to a length.
  bool translate_Rat = true;
  bool echo_except = true;  // Ratfor commands are echoed except, rather than only, those listed.
  PerLanguage<bool> reverse_subs{};
  PerLanguage<std::string_view> out_fnames{};  // See `new_fname`.
  PerLanguage<OutputFile*> out_files{};

  // The typeset document.
  bool latex_mode = true;
  bool input_macros = true;    // The TeX file begins by reading the macro package.
  bool bracket_macro = false;  // Subscript brackets are set by a macro.
  bool defn_semi = false;      // A ';' follows each "@m" definition.
  bool label_line = true;      // A statement label has a line of its own.
  bool print_semis = false;    // Fortran's semicolons show.
  bool overloads = true;
  bool defd_marks = true;  // A name shows the section that defines it.
  PerLanguage<bool> number_blocks{};
  ShownDefinitions show_defs;

  // Cross-references.
  bool contents = true;
  bool make_index = true;
  bool module_list = true;
  bool no_xref = false;  // Neither index nor module list.
  bool index_unnamed = true;
  bool index_skipped = false;  // Text that is not typeset is indexed all the same.
  bool scan_includes = false;  // C headers are searched for type names...
  bool xref_quoted = false;    // ...and indexed, if named in quotes...
  bool xref_includes = false;  // ...or however they are named.
  bool tidy_temps = true;      // That search is quiet and removes its files.
};
static_assert(std::is_trivially_copyable_v<PARAMS>);

inline PARAMS params;
inline PARAMS global_params;

}  // namespace mavo
