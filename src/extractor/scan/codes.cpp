/*
 * Keeps one table that ties each control code to its name and to the characters that call for it
 * after '@', and uses it in both directions. At start-up ini_control_codes goes from characters to
 * codes and fills the core's table `ccode`, which the scanning code then reads; ccode_name goes
 * back from a code to a name. The words after "@#" take another path: code_of turns each directive
 * into a code, and `mcmds` offers the resulting list.
 */
#include "extractor/scan/codes.hpp"

#include <string_view>

#include "core/control_codes.hpp"
#include "core/hooks.hpp"

namespace mavo {
namespace {

struct ControlCode {
  char code;
  std::string_view name;
  // Each character is a spelling of its own: "aA" makes both "@a" and "@A" give kBeginCode.
  std::string_view letters = {};  // None for a code that no single character gives.
  // If false, ccode_name answers "UNKNOWN" in spite of the name, as it does for kVerbatim.
  bool named_in_conflicts = true;
};

// In the order in which the letters are handed out.
constexpr ControlCode kControlCodes[] = {
    {code::kNewModule, "new_module", " \t*"},
    {code::kBeginCode, "begin_code", "aA"},
    {code::kModuleName, "module_name", "<"},
    {code::kOuterDefinition, "definition", "dD"},
    {code::kOuterUndefinition, "undefinition", "uU", false},
    {code::kMacroDefinition, "DUV_definition", "mM"},
    {code::kFormat, "formatt", "fF"},
    {code::kAsciiConstant, "ascii_constant", "'\""},
    {code::kVerbatim, "verbatim", "=", false},
    {code::kTexString, "TeX_string", "tT"},
    {code::kLanguageSwitch, "L_switch", "L", false},
    {code::kBeginC, "begin_C", "cC"},
    {code::kBeginRatfor, "begin_RATFOR", "rR"},
    {code::kBeginFortran, "begin_FORTRAN", "n"},
    {code::kNMode, "begin_zundo", "N", false},
    {tok::kJoin, "join", "&", false},
    {code::kCompilerDirective, "Compiler_Directive", "?", false},
    {code::kInvisibleComment, "invisible_cmnt", "%", false},
    {code::kXrefRoman, "xref_roman", "^"},
    {code::kXrefTypewriter, "xref_typewriter", "."},
    {code::kXrefWildcard, "xref_wildcard", "9"},
    {code::kPreprocessorWord, "big_line_break", "#"},
    {tok::kBeginMeta, "begin_meta", "("},
    {tok::kEndMeta, "end_meta", ")"},
    {code::kLimboText, "limbo_text", "l", false},
    {code::kOperatorDefinition, "op_def", "vV", false},
    {code::kFormatterMacro, "macro_def", "wW", false},
    {code::kBeginBreakpoint, "begin_bp", "{"},
    {code::kInsertBreakpoint, "insert_bp", "}bB"},
    {code::kNoExpand, "no_mac_expand", "!", false},
    {code::kLineInfo, "set_line_info", "q", false},
    {code::kOutputFile, "new_output_file", "oO", false},
    {code::kIgnore, "USED_BY_OTHER", "\001\\_[`]$;\024e:,|~-+p012", false},

    {code::kVerbatimComment, "begin_vcmnt"},
    {code::kControlText, "control_text"},
    {code::kIfdef, "m_ifdef"},
    {code::kIfndef, "m_ifndef"},
    {code::kIf, "m_if"},
    {code::kElse, "m_else"},
    {code::kElif, "m_elif"},
    {code::kEndif, "m_endif"},
    {code::kLine, "m_line"},
    {code::kUndef, "m_undef"},
};

constexpr char code_of(Directive directive) {
  switch (directive) {
    // The same code as "@m" and "@M" have, so the scanner need not tell the spellings apart.
    case Directive::define: return code::kMacroDefinition;
    case Directive::elif: return code::kElif;
    case Directive::else_: return code::kElse;
    case Directive::endfor: return code::kEndfor;
    case Directive::endif: return code::kEndif;
    // This code and kEndfor have no row in kControlCodes, so ccode_name does not know them.
    case Directive::for_: return code::kFor;
    case Directive::if_: return code::kIf;
    case Directive::ifdef: return code::kIfdef;
    case Directive::ifndef: return code::kIfndef;
    case Directive::line: return code::kLine;
    case Directive::undef: return code::kUndef;
  }
  // Reached only by a value that has no case above.
  return code::kIgnore;
}

constexpr auto kPreprocessorWords = command_words(code_of);

}  // namespace

// The span owns nothing; it stays valid because the list it views has static storage.
const std::span<const CommandWord> mcmds = kPreprocessorWords;

void ini_control_codes() {
  zero_ccodes();
  // The row of kVerbatimComment lists no letters, so the loop below passes it by.
  ccode['/'] = code::kVerbatimComment;
  for (const ControlCode& row : kControlCodes) {
    if (!row.letters.empty()) ini_ccode(row.name, row.letters, row.code);
  }

  // Index entries and TeX strings are all just text to be passed over.
  for (const char c :
       {code::kXrefRoman, code::kXrefTypewriter, code::kXrefWildcard, code::kTexString})
    reassign(c, code::kControlText);
}

std::string_view ccode_name(char code) {
  for (const ControlCode& row : kControlCodes) {
    if (row.code == code && row.named_in_conflicts) return row.name;
  }
  return "UNKNOWN";
}

}  // namespace mavo
