/*
 * Queues a table of macro definitions as if each had been given with an "-m" option, and supplies
 * the table that makes the unroll names keywords. Many of the definitions are thin wrappers that
 * pass their arguments, often as strings, to a built-in function with a "$$" name; others build on
 * macros from the same table, as $EXP does on $POW and $E.
 */
#include "extractor/macros/predefined.hpp"

#include <string>
#include <string_view>

#include "core/hooks.hpp"
#include "core/options/requests.hpp"
#include "core/reserved.hpp"
#include "core/translator.hpp"

namespace mavo {
namespace {

// The characters that a macro's name may begin with. Each of them makes one definition.
constexpr std::string_view kEither = "_$";
// For names that are defined with the dollar sign alone, so that no "_E" or "_LOG" comes from this
// table.
constexpr std::string_view kDollar = "$";

// One row can give two definitions: "LEN(s)$$LEN(#*s)" with `kEither` is queued once as
// "_LEN(s)$$LEN(#*s)" and once as "$LEN(s)$$LEN(#*s)".
struct Predefined {
  std::string_view initials;
  std::string_view definition;  // From the second character of the name on.
};

// A "#*" hands over the argument as a string, and "#!" hands it over unexpanded, which $INCR needs
// because it must pass on the name of a macro and not its value. The leading 0 or 1 in the $$LOG
// and $$MIN_MAX rows is a selector that the handler reads from its first argument.
constexpr Predefined kPredefined[] = {
    {kEither, "DEFINED(macro)$EVAL(defined #!macro)"},
    {kEither, "ABS(a)$IF((a) > 0,$EVAL(a),$EVAL(-(a)))"},

    // Strings.
    {kEither, "STRING(expr)$STRING0(`expr`)"},
    {kEither, "STRING0(expr)#*expr"},
    {kEither, "LEN(s)$$LEN(#*s)"},
    {kEither, "VERBATIM(s)$$VERBATIM(s)"},
    {kEither, "UNQUOTE(s)$$VERBATIM(s)"},
    {kEither, "P $VERBATIM(\"#\")"},
    {kEither, "TRANSLIT(s,from,to)$$TRANSLIT(#*s,#*from,#*to)"},
    {kEither, "GETENV(var)$STRING($$GETENV(#*var))"},
    {kEither, "HOME $GETENV(HOME)"},
    {kEither, "COMMENT(cmnt)$$META(#*cmnt)"},
    {kEither, "ERROR(text)$$ERROR(#*text)"},
    {kEither, "ROUTINE $STRING($$ROUTINE)"},
    {kEither, "L(name)$$LC(name)"},
    {kEither, "U(name)$$UC(name)"},
    {kEither, "NARGS(mname)$$NARGS(#!mname)"},

    // The document and the run. $STUB stands in for a module that is never defined.
    {kEither, "MODULE_NAME $STRING($$MODULE_NAME)"},
    {kEither,
     "STUB(s)$IFCASE($LANGUAGE_NUM,{missing_mod(#s);},{missing_mod(#s);},call nomod(#s),"
     "call nomod(#s),call nomod(#s),call nomod(#s),\\missingmod{s},%nomod(s),%nomod(s))"},
    {kEither, "VERSION $STRING($$VERSION)"},
    {kEither, "DAY $TM(0)"},
    {kEither, "DATE $TM(1)"},
    {kEither, "TIME $TM(2)"},
    {kEither, "TM(i)$STRING($$TM(i))"},
    {kEither, "A(s)$$ASCII(s)"},
    {kEither, "ASCII(s)$$ASCII(s)"},
    {kEither, "INCR(N,...)$INCR0(#!N,$EVAL(N+$IFELSE(#0,0,1,#1)))"},
    {kEither, "DECR(N,...)$INCR0(#!N,$EVAL(N-$IFELSE(#0,0,1,#1)))"},
    {kEither, "INCR0(N,N1)$M(#!N N1)"},
    {kEither, "MODULES $$MODULES(0)"},
    {kEither, "SECTIONS $$MODULES(1)"},
    {kDollar, "DO(k,kmin,kmax,...)$UNROLL(#!k,kmin,kmax,$IFCASE(#0,1,#.))"},

    // Arithmetic.
    {kEither, "EVAL(expr)$$EVAL(expr)"},
    {kEither, "POW(x,y)$EVAL((x)^^(y))"},
    {kDollar,
     R"(PI(...)$$CONST("$PI", ".314159265358979323846264338327950288419716939937510",#.))"},
    {kDollar, R"(E(...)$$CONST("$E", ".271828182845904523536028747135266249775724709369995",#.))"},
    {kDollar, "EXP(x)$POW($E, x)"},
    {kDollar, "SQRT(x)$POW(x, 0.5)"},
    {kDollar, "LOG(x)$$LOG(0, x)"},
    {kDollar, "LOG10(x)$$LOG(1, x)"},
    {kEither, "MIN(a,...)$$MIN_MAX(0, a, #.)"},
    {kEither, "MAX(a,...)$$MIN_MAX(1, a, #.)"},
};

// Both spellings share one handler but have separate slots in `id_unroll`, which is why
// `is_unroll` compares with both.
constexpr SpecialToken kUniversalTokens[] = {
    {"_UNROLL", x_unroll, &id_unroll[0]},
    {"$UNROLL", x_unroll, &id_unroll[1]},
};

}  // namespace

void predefine_macros() {
  for (const auto& [initials, definition] : kPredefined) {
    for (const char initial : initials) save_macro("m", initial + std::string(definition));
  }
  // Taken after the loop and before the options add theirs, since whatever is queued by now counts
  // as predefined.
  predefined_length = saved_macros.size();
}

void ini_tokens(Language language) { ini_univ_tokens(language); }

void ini_univ_tokens(Language language) { ini_special_tokens(language, kUniversalTokens); }

}  // namespace mavo
