// The words of Fortran and Ratfor. The 90 dialects add to Fortran-77's, and Ratfor to Fortran's.

#pragma once

#include "core/vocabulary/word_list.hpp"

namespace mavo {

// clang-format off
inline constexpr ReservedWord F77_words[] = {
    {"accept", cat::read_like},         {"assign", cat::assign_like},
    {"backspace", cat::read_like},      {"block", cat::program_like},
    {"blockdata", cat::program_like},   {"call", cat::case_like},
    {"character", cat::int_like},       {"close", cat::read_like},
    {"common", cat::common_like},       {"complex", cat::int_like},
    {"continue", cat::case_like},       {"data", cat::no_order},
    {"$decl_hd", cat::decl_hd},         {"dimension", cat::int_like},
    {"do", cat::Rdo_like},              {"DO", cat::for_like},
    {"double", cat::int_like},          {"doubleprecision", cat::int_like},
    {"else", cat::else_like},           {"elseif", cat::else_like},
    {"end", cat::end_like},             {"enddo", cat::endif_like},
    {"endif", cat::endif_like},         {"endfile", cat::read_like},
    {"endfunction", cat::end_like},     {"endprogram", cat::end_like},
    {"endsubroutine", cat::end_like},   {"entry", cat::entry_like},
    {"equivalence", cat::int_like},     {"external", cat::int_like},
    {"format", cat::read_like},         {"function", cat::program_like},
    {"go", cat::go_like},               {"goto", cat::case_like},
    {"if", cat::if_like},               {"implicit", cat::implicit_like},
    {"integer", cat::int_like},         {"inquire", cat::read_like},
    {"intrinsic", cat::int_like},       {"logical", cat::int_like},
    {"open", cat::read_like},           {"parameter", cat::int_like},
    {"pause", cat::case_like},          {"precision", cat::int_like},
    {"print", cat::read_like},          {"program", cat::program_like},
    {"read", cat::read_like},           {"REAL", cat::int_like},
    {"real", cat::int_like},            {"return", cat::case_like},
    {"rewind", cat::read_like},         {"save", cat::common_like},
    {"subroutine", cat::program_like},  {"stop", cat::case_like},
    {"then", cat::built_in},            {"to", cat::built_in},
    {"TYPE", cat::read_like},           {"write", cat::read_like},
};

// "save" is in `F77_words` too, but as `common_like`; here it is `int_like`. Case matters as well:
// "type" is `struct_like` here, while "TYPE" in `F77_words` is a `read_like` statement. The
// closing words follow what they close: "select" and "where" are `if_like`, so "endselect" and
// "endwhere" are `endif_like`, just as "endif" is, whereas "endmodule", "endinterface" and
// "endtype" are `end_like`. A new pair should keep to this.
inline constexpr ReservedWord F90_words[] = {
    {"allocate", cat::read_like},    {"allocatable", cat::int_like},
    {"assignment", cat::op_like},    {"case", cat::CASE_like},
    {"contains", cat::entry_like},   {"cycle", cat::case_like},
    {"deallocate", cat::read_like},  {"elsewhere", cat::else_like},
    {"endinterface", cat::end_like}, {"endmodule", cat::end_like},
    {"endselect", cat::endif_like},  {"endtype", cat::end_like},
    {"endwhere", cat::endif_like},   {"exit", cat::case_like},
    {"include", cat::no_order},      {"intent", cat::int_like},
    {"interface", cat::struct_like}, {"module", cat::program_like},
    {"only", cat::built_in},         {"optional", cat::int_like},
    {"nullify", cat::read_like},     {"operator", cat::op_like},
    {"pointer", cat::int_like},      {"private", cat::private_like},
    {"procedure", cat::proc_like},   {"public", cat::private_like},
    {"recursive", cat::int_like},    {"result", cat::_EXPR},
    {"save", cat::int_like},         {"select", cat::if_like},
    {"sequence", cat::private_like}, {"target", cat::int_like},
    {"type", cat::struct_like},      {"use", cat::no_order},
    {"where", cat::if_like},         {"while", cat::for_like},
};

// "case" and "while" are also in `F90_words`. They are repeated for Ratfor on top of Fortran-77,
// which lacks them, and both lists must give them the same category, since Ratfor-90 draws on
// both. The words shared with `C_words` have the same categories as there, except "case", which is
// `CASE_like` here and `case_like` in C.
inline constexpr ReservedWord RATFOR_words[] = {
    {"break", cat::case_like},   {"case", cat::CASE_like},    {"default", cat::case_like},
    {"for", cat::for_like},      {"FOR", cat::for_like},      {"next", cat::case_like},
    {"repeat", cat::do_like},    {"switch", cat::for_like},   {"until", cat::until_like},
    {"while", cat::for_like},
};

// "Real" has a capital because "real" and "REAL" are reserved words in `F77_words`, where they
// stand for the type; this spelling is left for the conversion function. In the last three entries
// the '%' is part of the word.
inline constexpr WordList F77_intrinsics = R"(
    abs dabs cabs acos dacos aimag aint dint amax0 amin0 anint dnint areal asin dasin atan datan
    atan2 datan2 atan2d char cmplx conjg cos dcos ccos cosh dcosh dble dfloat dim ddim dprod exp
    dexp cexp float iabs iand ior ieor not ichar idim idint iqint idnint iqnint ifix int isign
    jnint llt lle lgt lge log alog dlog clog log10 alog10 dlog10 max amax1 dmax1 max0 max1 min
    amin1 dmin1 min0 min1 mod amod dmod Real sngl sign dsign sin dsin csin sinh dsinh sqrt dsqrt
    csqrt tan dtan tanh dtanh %val %loc %descr)";

// The three words in capitals would otherwise clash with reserved ones: "logical" and "precision"
// are in `F77_words`, and "repeat" is in `RATFOR_words`, where it opens a loop.
inline constexpr WordList F90_intrinsics = R"(
    achar adjustl adjustr all any associated bit_size btest ceiling count cshift date_and_time
    floor digits dotproduct eoshift epsilon exponent fraction huge iachar ibclr ibits ibset ishft
    ishftc kind len_trim LOGICAL matmul maxexponent minexponent maxloc minloc maxval minval merge
    modulo mvbits nearest pack PRECISION present product radix random randomseed range REPEAT
    reshape rrspacing scale scan selected_int_kind selected_real_kind setexponent spacing spread
    sum system_clock tiny transfer transpose trim ubound unpack verify)";

// The specifiers of input and output statements.
inline constexpr WordList F77_Keywords = R"(
    ACCESS ASSOCIATEVARIABLE BLANK BLOCKSIZE BUFFERCOUNT CARRIAGECONTROL DEFAULTFILE DIRECT DISP
    END ERR EXIST FILE FMT FORM FORMATTED IOSTAT NAME NAMED NEXTREC NUMBER OPENED RECL SEQUENTIAL
    STATUS UNFORMATTED UNIT)";

// Not all of these belong to input and output: IN, INOUT and OUT are the values of "intent", KIND
// and LEN are type parameters, ONLY goes with "use", and STAT with "allocate" and "deallocate".
inline constexpr WordList F90_Keywords = R"(
    ACTION ADVANCE DELIM EOR IN INOUT OUT KIND LEN NML NULLS ONLY PAD POSITION READ READWRITE REC
    SIZE STAT WRITE)";

// Option "-k" adds them in lower case, except where that is a reserved word.
inline constexpr WordList F77_keywords = R"(
    access associatevariable blank blocksize buffercount carriagecontrol defaultfile direct disp
    err exist file fmt form formatted iostat name named nextrec number opened recl sequential
    status unformatted unit)";

// READ and WRITE have no counterpart here, because `F77_words` reserves "read" and "write" as
// `read_like`. "kind" is in `F90_intrinsics` as well, being both a specifier and a function.
inline constexpr WordList F90_keywords = R"(
    action advance delim eor in inout out kind len nml nulls only pad position readwrite rec size
    stat)";

// The one specifier of `F77_Keywords` that `F77_keywords` leaves out, as in "read(5, 10, end=99)".
// In `F77_words` the same spelling is the `end_like` word that closes a program unit, so it has a
// list of its own rather than a place among the Fortran ones.
inline constexpr WordList R77_keywords = "end";
// clang-format on

}  // namespace mavo
