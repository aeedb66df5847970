// What the formatter supplies to the core.

#include "core/hooks.hpp"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

#include "core/bytes.hpp"
#include "core/names.hpp"
#include "formatter/scan/codes.hpp"
#include "formatter/xref/headers.hpp"
#include "formatter/xref/records.hpp"
#include "formatter/xref/references.hpp"

namespace mavo {
namespace {

// Gives each preprocessor directive the code that the scanner returns for it. A define gets the
// same code as @m and not that of @d.
constexpr char code_of(Directive directive) {
  switch (directive) {
    case Directive::define: return code::DUV_definition;
    case Directive::elif: return code::m_elif;
    case Directive::else_: return code::m_else;
    case Directive::endfor: return code::m_endfor;
    case Directive::endif: return code::m_endif;
    case Directive::for_: return code::m_for;
    case Directive::if_: return code::m_if;
    case Directive::ifdef: return code::m_ifdef;
    case Directive::ifndef: return code::m_ifndef;
    case Directive::line: return code::m_line;
    case Directive::undef: return code::m_undef;
  }
  // Reached only by a value that has no case above. Leaving out a default lets a compiler warn
  // when a new directive is not handled.
  return code::ignore;
}

// Built at compile time from the mapping above, which is why code_of has to be constexpr.
constexpr auto kCommandWords = command_words(code_of);

// Serves only the way back from a code to a name, for ccode_name. A code without a row, such as
// code::constant, is shown as UNKNOWN.
constexpr CommandWord kCodeNames[] = {
    {"switch_math_flag", code::switch_math_flag},
    {"underline", code::underline},
    {"begin_C", code::begin_C},
    {"begin_RATFOR", code::begin_RATFOR},
    {"begin_FORTRAN", code::begin_FORTRAN},
    {"dont_expand", code::dont_expand},
    {"auto_label", code::auto_label},
    {"macro_module_name", code::macro_module_name},
    {"xref_roman", code::xref_roman},
    {"xref_wildcard", code::xref_wildcard},
    {"xref_typewriter", code::xref_typewriter},
    {"TeX_string", code::TeX_string},
    {"ascii_constant", code::ascii_constant},
    {"thin_space", code::thin_space},
    {"math_break", code::math_break},
    {"line_break", code::line_break},
    {"big_line_break", code::big_line_break},
    {"no_line_break", code::no_line_break},
    {"pseudo_semi", code::pseudo_semi},
    {"begin_meta", code::begin_meta},
    {"end_meta", code::end_meta},
    {"macro_space", code::macro_space},
    {"copy_mode", code::copy_mode},
    {"toggle_output", code::toggle_output},
    {"trace", code::trace},
    {"pseudo_expr", code::pseudo_expr},
    {"pseudo_colon", code::pseudo_colon},
    {"formatt", code::formatt},
    {"definition", code::definition},
    {"DUV_definition", code::DUV_definition},
    {"m_ifdef", code::m_ifdef},
    {"m_ifndef", code::m_ifndef},
    {"m_if", code::m_if},
    {"m_else", code::m_else},
    {"m_elif", code::m_elif},
    {"m_endif", code::m_endif},
    {"m_line", code::m_line},
    {"m_undef", code::m_undef},
    {"begin_code", code::begin_code},
    {"module_name", code::module_name},
    {"new_module", code::new_module},
};

}  // namespace

const std::span<const CommandWord> mcmds = kCommandWords;

std::string_view ccode_name(char code) {
  // Compares the code member of each row and stops at the first match; the end of the array means
  // that there is none.
  const auto* row = std::ranges::find(kCodeNames, code, &CommandWord::code);
  return row != std::end(kCodeNames) ? row->word : "UNKNOWN";
}

// An identifier and an index entry with the same text are different names, but a word in the code
// is whatever the language or "@f" has made of it.
bool names_match(const NAME_ENTRY& name, cat::Category category) {
  // Three ways to match, tried in order. A name not yet seen in the current language fits any
  // category; after that the category must be equal, except that a request for cat::normal also
  // finds a reserved word, whatever category that word has.
  return !name.seen_langs.contains(params.language) || name.cat[params.lan_no] == category ||
         (category == cat::normal && is_reserved_word(name));
}

// Sets the category for the current language only, so the same name can have another one
// elsewhere.
void ini_p(NAME_ENTRY& name, cat::Category category) {
  name.cat[params.lan_no] = category;
  // Only lower-case letters count against it: MAX_2 is all capitals and Max is not. A name without
  // any letters passes too.
  identifier_info(name).all_caps = std::ranges::none_of(name.text, is_lower);
}

// Returns a view of a copy that lasts for the rest of the run, so the caller's string may go away.
// A deque is needed because adding at its end leaves the older strings where they are; in a vector
// they could move and leave earlier views dangling. A name passed twice is stored twice.
std::string_view was_opened(std::string_view name) {
  static std::deque<std::string> names;
  return names.emplace_back(name);
}

void cls_files() { release_header_files(); }

// Every message of the formatter is about the line being read.
std::optional<DocumentPlace> place_in_document() { return std::nullopt; }

// A new module's lists are empty to begin with, and the formatter has no macros or keyword
// handlers.
void ini_node(NAME_ENTRY& /*name*/) {}
void predefine_macros() {}
void ini_tokens(Language /*language*/) {}

}  // namespace mavo
