// The Ratfor translator is no pass of its own, but a handler for each keyword. When the extractor
// is about to write a keyword it calls the handler instead, which reads the rest of its construct
// from the output stack and writes Fortran. The body of the construct is written as ordinary code,
// and so may call further handlers.
//
// This file introduces the handlers to the extractor.

#include <string_view>

#include "core/messages.hpp"
#include "core/names.hpp"
#include "core/program.hpp"
#include "core/reserved.hpp"
#include "core/translator.hpp"
#include "extractor/macros/predefined.hpp"
#include "ratfor/cases.hpp"
#include "ratfor/conditionals.hpp"
#include "ratfor/constructs.hpp"
#include "ratfor/fortran.hpp"
#include "ratfor/keywords.hpp"
#include "ratfor/look_ahead.hpp"
#include "ratfor/loops.hpp"
#include "ratfor/switch.hpp"
#include "ratfor/units.hpp"

namespace mavo {
namespace ratfor {
namespace {

// A word that has no use in Ratfor, or that the handler of its construct should have read.
void unexpected(std::string_view keyword) {
  RAT_error(Severity::warning, "Unexpected keyword \"%s\" ignored", keyword);
}

constexpr SpecialToken spec_tokens[] = {
    {"block", x_block, &id_block},
    {"blockdata", x_blockdata, &id_blockdata},
    {"break", x_break, &id_break},
    {"case", x_case, &id_case},
    {"default", x_default, &id_default},
    {"do", x_do, &id_do},
    {"else", [] { unexpected("else"); }, &id_else},
    {"elseif", [] { unexpected("elseif"); }, &id_elseif},
    {"end", [] { unexpected("end"); }},
    {"endif", [] { unexpected("endif"); }},
    {"for", x_for, &id_for},
    {"function", x_function, &id_function},
    {"if", x_if, &id_if},
    {"next", x_next},
    {"procedure", [] { unexpected("procedure"); }, &id_procedure},
    {"program", x_program, &id_program},
    {"repeat", x_repeat, &id_repeat},
    {"return", x_return},
    {"switch", x_switch, &id_switch},
    {"subroutine", x_subroutine, &id_subroutine},
    {"then", [] { unexpected("then"); }},
    {"until", [] { unexpected("until"); }, &id_until},
    {"while", x_while, &id_while},
};

constexpr SpecialToken spec90_tokens[] = {
    {"contains", x_contains},
    {"endinterface", [] { unexpected("endinterface"); }},
    {"endmodule", [] { unexpected("endmodule"); }},
    {"endselect", [] { unexpected("endselect"); }},
    {"endtype", [] { unexpected("endtype"); }},
    {"endwhere", [] { unexpected("endwhere"); }},
    {"interface", x_interface, &id_interface},
    {"module", x_module, &id_module},
    {"type", x_type, &id_type},
    {"where", x_where, &id_where},
};

// Some words of the output vocabulary are entered although no handler has a use for their numbers.
NameNumber id_unused;

constexpr OutputToken out_tokens[] = {
    {"CASE", &id_CASE},       {"CONTINUE", &id_CONTINUE},
    {"DEFAULT", &id_DEFAULT}, {"DO", &id_DO},
    {"ELSE", &id_ELSE},       {"ELSEIF", &id_unused},
    {"END", &id_END},         {"ENDIF", &id_ENDIF},
    {"EXIT", &id_EXIT},       {"GOTO", &id_GOTO},
    {"IF", &id_IF},           {"RETURN", &id_RETURN},
    {"THEN", &id_THEN},       {"WHILE", &id_WHILE},
};

constexpr OutputToken out90_tokens[] = {
    {"CONTAINS", &id_CONTAINS}, {"CYCLE", &id_CYCLE},   {"ENDWHERE", &id_ENDWHERE},
    {"INTERFACE", &id_unused},  {"MODULE", &id_unused}, {"SELECT", &id_SELECT},
    {"TYPE", &id_unused},       {"WHERE", &id_WHERE},
};

bool takes_a_name(Token token) {
  return is_word(token, id_do, id_for, id_if, id_repeat, id_switch, id_where, id_while);
}

}  // namespace
}  // namespace ratfor

using namespace ratfor;

void is_Rat_present() { Rat_is_loaded = true; }

bool Rat_OK(std::string_view /*consequence*/) { return true; }

void alloc_Rat() { ini_constructs(); }

void ini_RAT_tokens(Language dialect) {
  if (!is_ratfor(dialect)) confusion("ini_RAT_tokens", "Language should be RATFOR-like here");
  if (dialect == Language::ratfor90) {
    ini_special_tokens(dialect, spec90_tokens);
    ini_output_words(out90_tokens);
  }
  ini_special_tokens(dialect, spec_tokens);
  ini_output_words(out_tokens);
  ini_univ_tokens(dialect);
  id_data = id_lookup("data").number;
  id_elsewhere = id_lookup("elsewhere").number;
}

LabelCheck chk_lbl(NameNumber name) {
  // No real peek yet: that could write marks or expand macros ahead of any identifier at all.
  const Token colon = glance();
  if (!colon.is(':')) return LabelCheck::no_label;
  skip(colon);

  if (const Token keyword = peek_beyond(); takes_a_name(keyword)) {
    sym_label = name;
    write_next(keyword);
    return LabelCheck::construct;
  }
  // As a text of its own the name has no ':' after it, and is not examined again.
  put(std::string_view(identifier_token(name)), ':');
  return LabelCheck::plain;
}

std::string_view current_unit_name() {
  return open_constructs().empty() ? "" : name_dir[innermost().unit].text;
}

}  // namespace mavo
