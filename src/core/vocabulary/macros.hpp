// The names of built-in macros, which are reserved words beside those of the language.

#pragma once

#include "core/vocabulary/word_list.hpp"

namespace mavo {

// clang-format off
// Our own, and the words that the formatter offers as models for format commands.
inline constexpr ReservedWord DUV_words[] = {
    {"$A", cat::built_in},            {"$ABS", cat::built_in},
    {"$ASSERT", cat::built_in},       {"$_BINOP_", cat::BINOP},
    {"$_COMMA_", cat::COMMA},         {"$COMMENT", cat::built_in},
    {"$DATE", cat::built_in},         {"$DAY", cat::built_in},
    {"$DECR", cat::built_in},         {"$DEFINE", cat::built_in},
    {"$DEFINED", cat::built_in},      {"defined", cat::EXPR_},
    {"$DO", cat::built_in},           {"$DUMPDEF", cat::built_in},
    {"$ERROR", cat::built_in},        {"$EVAL", cat::built_in},
    {"$_EXPR", cat::_EXPR},           {"$_EXPR_", cat::_EXPR_},
    {"$EXPR_", cat::EXPR_},           {"$GETENV", cat::built_in},
    {"$HOME", cat::built_in},         {"$IF", cat::built_in},
    {"$IFCASE", cat::built_in},       {"$IFDEF", cat::built_in},
    {"$IFELSE", cat::built_in},       {"$IFNDEF", cat::built_in},
    {"$INCR", cat::built_in},         {"$INPUT_LINE", cat::built_in},
    {"$L", cat::built_in},            {"$LANGUAGE", cat::built_in},
    {"$LANGUAGE_NUM", cat::built_in}, {"$LEN", cat::built_in},
    {"$M", cat::built_in},            {"$MAX", cat::built_in},
    {"$MIN", cat::built_in},          {"$MODULES", cat::built_in},
    {"$MODULE_NAME", cat::built_in},  {"$NARGS", cat::built_in},
    {"$OUTPUT_LINE", cat::built_in},  {"$P", cat::built_in},
    {"$POW", cat::built_in},          {"$ROUTINE", cat::built_in},
    {"$SECTION_NUM", cat::built_in},  {"$SECTIONS", cat::built_in},
    {"$STRING", cat::built_in},       {"$TIME", cat::built_in},
    {"$TRANSLIT", cat::built_in},     {"$UNOP_", cat::UNOP},
    {"$U", cat::built_in},            {"$UNDEF", cat::built_in},
    {"$UNQUOTE", cat::built_in},      {"$VERBATIM", cat::built_in},
    {"$VERSION", cat::built_in},
};

// The same macros spelled with '_'.
inline constexpr WordList old_DUV_words = R"(
    _A _ABS _ASSERT _COMMENT _DATE _DAY _DECR _DEFINE _DEFINED _DO _DUMPDEF _ERROR _EVAL _GETENV
    _HOME _IF _IFCASE _IFDEF _IFELSE _IFNDEF _INCR _INPUT_LINE _L _LANGUAGE _LANGUAGE_NUM _LEN _M
    _MAX _MIN _MODULES _MODULE_NAME _NARGS _OUTPUT_LINE _P _POW _ROUTINE _SECTION_NUM _SECTIONS
    _STRING _TIME _TRANSLIT _U _UNDEF _UNQUOTE _VERBATIM _VERSION)";

// Those of m4, for option "-m4".
inline constexpr WordList M4_words = R"(
    changequote define divert divnum dnl dumpdef errprint eval ifdef ifelse include incr index
    len maketemp sinclude substr syscmd translit undefine undivert)";
// clang-format on

}  // namespace mavo
