// The handlers of the built-in functions. Each is given the arguments as they were written and
// appends its result to the macro buffer, where the engine goes on to expand it.

#pragma once

#include "extractor/macros/arguments.hpp"

namespace mavo {

// conditionals.cpp
void i_if_(Arguments args);      // $IF(condition, then, else)
void i_ifelse_(Arguments args);  // $IFELSE(a, b, if the same, if not)
void i_ifcase_(Arguments args);  // $IFCASE(n, case 0, case 1, ..., default)
void i_ifdef_(Arguments args);   // $IFDEF(name, then, else)
void i_ifndef_(Arguments args);  // $IFNDEF(name, then, else)
void i_assert_(Arguments args);  // $ASSERT(condition)
void i_error_(Arguments args);   // $$ERROR(string)

// definitions.cpp
void i_define_(Arguments args);   // $DEFINE(name text), $M(name text)
void i_undef_(Arguments args);    // $UNDEF(name)
void i_nargs_(Arguments args);    // $$NARGS(name)
void i_dumpdef_(Arguments args);  // $DUMPDEF(call, ...)
void i_xflag_(Arguments args);    // $XX(whether $DUMPDEF also expands)

// strings.cpp
void i_len_(Arguments args);        // $$LEN(string)
void i_verbatim_(Arguments args);   // $$VERBATIM(string)
void i_unstring_(Arguments args);   // $UNSTRING(string)
void i_translit_(Arguments args);   // $$TRANSLIT(string, from, to)
void i_lowercase_(Arguments args);  // $$LC(string)
void i_uppercase_(Arguments args);  // $$UC(string)
void i_ascii_(Arguments args);      // $$ASCII(string)
void i_meta_(Arguments args);       // $$META(string)

// information.cpp
void i_getenv_(Arguments args);     // $$GETENV(string)
void i_tm_(Arguments args);         // $$TM(0 for the day, 1 the date, 2 the time)
void i_version_(Arguments args);    // $$VERSION
void i_lang_(Arguments args);       // $LANGUAGE
void i_lnum_(Arguments args);       // $LANGUAGE_NUM
void i_mod_name_(Arguments args);   // $$MODULE_NAME
void i_modules_(Arguments args);    // $$MODULES(0 to count modules, 1 sections)
void i_sect_num_(Arguments args);   // $SECTION_NUM
void i_inp_line_(Arguments args);   // $INPUT_LINE
void i_outp_line_(Arguments args);  // $OUTPUT_LINE
void i_routine_(Arguments args);    // $$ROUTINE
void i_switch_(Arguments args);     // $$SWITCH

// numbers.cpp
void i_eval_(Arguments args);     // $$EVAL(expression)
void i_const_(Arguments args);    // $$CONST(name, digits [, precision])
void i_log_(Arguments args);      // $$LOG(0 for natural or 1 for decimal, x)
void i_min_max_(Arguments args);  // $$MIN_MAX(0 for the least or 1 the greatest, a, ...)

}  // namespace mavo
