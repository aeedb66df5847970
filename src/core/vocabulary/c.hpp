// The words of C and C++.

#pragma once

#include "core/vocabulary/word_list.hpp"

namespace mavo {

// clang-format off
inline constexpr ReservedWord C_words[] = {
    {"auto", cat::int_like},         {"break", cat::case_like},
    {"case", cat::case_like},        {"char", cat::int_like},
    {"clock_t", cat::int_like},      {"complex", cat::int_like},
    {"const", cat::modifier},        {"continue", cat::case_like},
    {"default", cat::case_like},     {"#define", cat::define_like},
    {"div_t", cat::int_like},        {"do", cat::do_like},
    {"double", cat::int_like},       {"#elif", cat::else_like},
    {"else", cat::else_like},        {"#else", cat::else_like},
    {"#endif", cat::if_like},        {"#error", cat::if_like},
    {"extern", cat::extern_like},    {"FILE", cat::int_like},
    {"float", cat::int_like},        {"fortran", cat::int_like},
    {"fpos_t", cat::int_like},       {"for", cat::for_like},
    {"FOR", cat::for_like},          {"goto", cat::case_like},
    {"huge", cat::huge_like},        {"if", cat::if_like},
    {"#if", cat::if_like},           {"#ifdef", cat::if_like},
    {"#ifndef", cat::if_like},       {"#include", cat::if_like},
    {"int", cat::int_like},          {"ldiv_t", cat::int_like},
    {"long", cat::int_like},         {"#line", cat::if_like},
    {"noalias", cat::int_like},      {"#pragma", cat::if_like},
    {"ptrdiff_t", cat::int_like},    {"register", cat::int_like},
    {"return", cat::case_like},      {"short", cat::int_like},
    {"sig_atomic_t", cat::int_like}, {"signed", cat::int_like},
    {"size_t", cat::int_like},       {"sizeof", cat::sizeof_like},
    {"static", cat::int_like},       {"switch", cat::for_like},
    {"time_t", cat::int_like},       {"typedef", cat::typedef_like},
    {"#undef", cat::if_like},        {"unsigned", cat::int_like},
    {"va_list", cat::int_like},      {"volatile", cat::modifier},
    {"void", cat::int_like},         {"wchar_t", cat::int_like},
    {"while", cat::for_like},
};

// C++ has these as well.
inline constexpr ReservedWord Cpp_words[] = {
    {"bool", cat::int_like},             {"catch", cat::normal},
    {"class", cat::class_like},          {"const_cast", cat::int_like},
    {"delete", cat::new_like},           {"dynamic_cast", cat::int_like},
    {"friend", cat::int_like},           {"inline", cat::int_like},
    {"mutable", cat::int_like},          {"namespace", cat::namespace_},
    {"new", cat::new_like},              {"operator", cat::op_like},
    {"private", cat::case_like},         {"protected", cat::case_like},
    {"public", cat::case_like},          {"reinterpret_cast", cat::int_like},
    {"static_cast", cat::int_like},      {"template", cat::template_},
    {"this", cat::normal},               {"throw", cat::case_like},
    {"try", cat::fn_decl},               {"typeid", cat::int_like},
    {"using", cat::int_like},            {"virtual", cat::virtual_},
};

// These act like "struct" in C, and like "class" in C++.
inline constexpr WordList kAggregateWords = "enum struct union";

// The standard library.
inline constexpr WordList C_intrinsics = R"(
    abort atexit exit getenv system abs div labs ldiv acos asin atan atan2 cos sin tan asctime
    ctime gmtime localtime strftime clock difftime mktime time assert atof atoi atol strtod
    strtol strtoul bsearch qsort calloc free malloc realloc ceil fabs floor fmod fclose fflush
    fopen freopen setbuf setvbuf clearerr feof ferror perror cosh sinh tanh exp frexp ldexp log
    log10 modf fgetc fgets fprintf fputc fputs fread fscanf fwrite getc getchar gets printf putc
    putchar puts scanf sprintf sscanf ungetc vfprintf vprintf vsprintf fgetpos fseek fsetpos
    ftell rewind isalnum isalpha iscntrl isdigit isgraph islower isprint ispunct isspace isupper
    isxdigit localeconv setlocale longjmp setjmp mblen mbstowcs mbtowc wcstombs wctomb memcmp
    strcmp strcoll strncmp strxfrm strcat strncat memcpy memmove strcpy strncpy memset strerror
    strlen memchr strchr strcspn strpbrk strrchr strspn strstr strtok offsetof pow sqrt raise
    rand srand remove rename tmpfile tmpnam tolower toupper va_arg va_end va_start write)";

// Kept apart from `C_intrinsics` because this function, declared in the header <new>, belongs to
// C++ alone; in C the name is an ordinary identifier. The list is a single string, so a further
// name goes inside the same quotes, after a space. Only library functions belong here: "new" and
// "delete", which are part of the language, stand in `Cpp_words`, where each word also carries the
// category that tells how it behaves in a statement. A word in this list has no category of its
// own.
inline constexpr WordList Cpp_intrinsics = "set_new_handler";
// clang-format on

}  // namespace mavo
