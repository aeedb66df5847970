#include "formatter/xref/definitions.hpp"

#include <charconv>
#include <string>
#include <string_view>

#include "core/escapes.hpp"
#include "core/messages.hpp"
#include "core/scoped.hpp"
#include "core/style/parameters.hpp"
#include "core/tex_categories.hpp"
#include "formatter/operators.hpp"
#include "formatter/scan/control_codes.hpp"
#include "formatter/scan/marks.hpp"
#include "formatter/scan/scopes.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/scan/strings.hpp"
#include "formatter/scan/tex_code.hpp"
#include "formatter/scan/tokenizer.hpp"
#include "formatter/texts.hpp"
#include "formatter/xref/code_xref.hpp"
#include "formatter/xref/records.hpp"
#include "formatter/xref/references.hpp"

namespace mavo {
namespace {

// What the string just read holds between its quotes.
std::string_view string_contents() {
  return id_text.size() < 2 ? std::string_view() : id_text.substr(1, id_text.size() - 2);
}

// Takes one character, or one backslash escape, off the front of `text`.
char take_decoded(std::string_view& text) {
  const char c = text.front();
  text.remove_prefix(1);
  return c == '\\' && !text.empty() ? esc_char(text) : c;
}

std::string decoded_string() {
  std::string result;
  for (std::string_view text = string_contents(); !text.empty();) result += take_decoded(text);
  return result;
}

// Formats: "@f".

void set_TeX_category() {
  const auto spelling = get_TeX();
  // TeX gives categories to bytes, and a character of several bytes has none of its own.
  if (!spelling || continues_character(spelling->back())) {
    return err0_print(
        Origin::mavodoc,
        "Invalid @f command:  One of the representations `a, `\\a, or `^^M is required");
  }
  if (advance() != code::constant) return err0_print(Origin::mavodoc, "Invalid category code");

  constexpr auto kLastCategory = static_cast<unsigned>(TexCategory::invalid);
  unsigned category = kLastCategory + 1;
  std::from_chars(id_text.data(), id_text.data() + id_text.size(), category);
  if (category > kLastCategory) {
    err0_print(Origin::mavodoc, "Category code must be between 0 and 15");
  } else {
    TeX[TeX_char(*spelling)] = static_cast<TexCategory>(category);
  }
  advance();
}

void copy_format(NAME_ENTRY& lhs, const NAME_ENTRY& rhs) {
  if (lhs.mod_info != nullptr) {
    lhs.mod_info->cat = rhs.cat[params.lan_no];
    return;
  }
  lhs.cat[params.lan_no] = rhs.cat[params.lan_no];
  for (const auto set :
       {&NAME_ENTRY::reserved_langs, &NAME_ENTRY::intrinsic_langs, &NAME_ENTRY::keyword_langs}) {
    if ((rhs.*set).contains(params.language)) {
      (lhs.*set).add(params.language);
    } else {
      (lhs.*set).remove(params.language);
    }
  }
}

// Both names are recorded as ordinary identifiers, so that even a reserved word is indexed here.
void pr_format() {
  const TeXAsC as_C;
  if (advance() == '`') return set_TeX_category();

  NAME_ENTRY* lhs = cur_module;
  if (next_control == code::identifier) {
    lhs = &id_lookup(id_text);
    lhs->cat[params.lan_no] = cat::normal;
    new_xref(*lhs);
  } else if (next_control != code::module_name) {
    return;
  }
  if (advance() != code::identifier) return;

  NAME_ENTRY& rhs = id_lookup(id_text);
  if (lhs != nullptr) copy_format(*lhs, rhs);
  {
    const Scoped ordinary(rhs.cat[params.lan_no], cat::normal);
    new_xref(rhs);
  }
  parse_params.after_include = false;
  advance();
}

// Limbo texts: "@l".

// Each text waits in the token memory until the limbo is written.
void store_limbo_text() {
  const TeXAsC as_C;
  if (advance() != code::string) return err0_print(Origin::mavodoc, "String must follow @l");

  for (std::string_view text = string_contents(); !text.empty();) {
    if (text.starts_with("@@")) {
      text.remove_prefix(1);
    } else if (text.starts_with('@')) {
      err0_print(Origin::mavodoc, "Double @ should be used in strings");
    }
    app(take_decoded(text));
  }
  tok_mem.freeze();
}

// Overloaded operators: "@v".

void overload() {
  if (advance() == code::identifier) {
    err0_print(
        Origin::mavodoc,
        "For future compatibility, please use syntax `.NAME.' for overloading dot operators");
  }
  OP_ENTRY* const entry = valid_op(next_control);
  if (entry == nullptr) return err0_print(Origin::mavodoc, "Operator after @v is invalid");
  if (advance() != code::string) {
    return err0_print(Origin::mavodoc,
                      "Second argument (replacement text) of @v must be a quoted string");
  }
  overload_operator(*entry, decoded_string());

  const OP_ENTRY* const model = valid_op(advance());
  entry->lang_info[params.lan_no].cat =
      model != nullptr ? model->lang_info[params.lan_no].cat : cat::expr;
}

// Replaced identifiers: "@w".

std::optional<std::string> read_replacement(const NAME_ENTRY& name) {
  switch (advance()) {
    case code::string: return decoded_string();
    case '.': return nsprintf("\\%s", name.text);
    case '\\':
      if (advance() == code::identifier) {
        next_control = code::ignore;  // The name of a TeX macro is not for the index.
        return nsprintf("\\%s", id_text);
      }
      err0_print(Origin::mavodoc, "Identifier must follow '\\'");
      return std::nullopt;
    default:
      err0_print(Origin::mavodoc,
                 "Second argument (replacement text) of @w must be either a quoted string or '.' "
                 "or have the form \\name");
      return std::nullopt;
  }
}

void replace_identifier() {
  const bool bracketed = !upper_case_code;
  if (advance() != code::identifier) {
    return err0_print(Origin::mavodoc, "Identifier must follow @w");
  }
  const NAME_ENTRY& name = xref_token(code::identifier);
  if (auto text = read_replacement(name)) {
    identifier_info(name).wv_macro = Replacement{std::move(*text), bracketed};
  }
}

// Any definition.

// What is kept out of the document is kept out of its index, and so is the undoing of it.
bool is_indexed(Code command) {
  if (command == code::undefinition) return is_shown(code::definition);
  return is_shown(command == code::m_undef ? code::DUV_definition : command);
}

void mark_macro(DefinitionKind kind, bool shows_section) {
  next_name.xref_switch = true;
  next_name.defd_type = kind;
  if (shows_section) next_name.defd_switch = true;
}

// Leaves the marks for the name that a definition is about.
void mark_subject(Code command) {
  const MARK_DEFINED& marked = w_style.misc.mark;
  switch (command) {
    case code::definition: mark_macro(DefinitionKind::outer_macro, marked.outer_macro != 0); break;
    case code::DUV_definition:
      mark_macro(DefinitionKind::DUV_macro, marked.DUV_macro != 0 && !upper_case_code);
      break;
    case code::undefinition:
    case code::m_ifdef:
    case code::m_ifndef:
    case code::m_undef:
    case code::formatt:
    case code::macro_def: break;
    default: return;
  }
  force_indexing();
}

// A string here is TeX to be used, not code to be shown, and gets no break marks.
void read_arguments(Code command) {
  const Scoped unbroken(insert_breaks, false);
  switch (command) {
    case code::formatt: pr_format(); break;
    case code::limbo_text: store_limbo_text(); break;
    case code::op_def: overload(); break;
    case code::macro_def: replace_identifier(); break;
    default: advance(); break;
  }
}

void xref_definition(Code command) {
  const Scoped hidden(params.no_xref, params.no_xref || !is_indexed(command));
  mark_subject(command);
  read_arguments(command);
  outr_xref();
  // A module that is first named at the end of a hidden definition has copied the switch.
  if (next_control == code::module_name && cur_module != nullptr) {
    cur_module->mod_info->params.no_xref = hidden.saved();
  }
}

}  // namespace

void xref_definitions() {
  the_part = SectionPart::definition;
  while (next_control < code::begin_code) xref_definition(next_control);
}

}  // namespace mavo
