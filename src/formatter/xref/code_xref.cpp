#include "formatter/xref/code_xref.hpp"

#include "core/control_codes.hpp"
#include "core/messages.hpp"
#include "core/scoped.hpp"
#include "formatter/scan/comments.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/marks.hpp"
#include "formatter/scan/muting.hpp"
#include "formatter/scan/scopes.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/scan/tokenizer.hpp"
#include "formatter/xref/headers.hpp"
#include "formatter/xref/references.hpp"
#include "formatter/xref/typedefs.hpp"

namespace mavo {
namespace {

// Each reader here starts at the token in `next_control`, and leaves there the first one that it
// has not dealt with.

bool in_verbatim() { return params.language == Language::verbatim; }

// With `loc` on an '@' in a meta comment: passes over the command, unless the scanner is to read
// it. Returns whether it ends the comment, as it will in the second pass.
bool ends_meta_comment() {
  const Code command = ccode[loc[1]];
  if (command == code::new_module) return true;
  if (command == code::module_name && (params.N_mode || loc == cur0_prms->buffer)) return true;

  loc += 2;
  if (command == code::toggle_output) toggle_muting();
  if (command == code::end_meta || command == code::invisible_cmnt) drop_rest_of_line();
  return command == code::end_meta;
}

void skip_meta_comment() {
  do {
    while (loc < limit()) {
      take_while([](char c) { return c != '@'; });
      if (loc < limit() && ends_meta_comment()) return;
    }
  } while (next_line());
  if (!in_verbatim()) err0_print(Origin::mavodoc, "Input ended during meta-comment");
}

// Only the code between bars counts in a comment.
void xref_comment() {
  int open_braces = copy_comment(1);
  doing_cdir = false;
  while (open_braces > 0) {
    const Scoped inside(in_comment, true);
    inner_xref();
    if (next_control != '|') return;
    open_braces = copy_comment(open_braces);
  }
  advance();
}

// The mark of a definition is for its first name alone.
const NAME_ENTRY& xref_name() {
  const NAME_ENTRY& name = xref_token(next_control);
  if (the_part == SectionPart::definition) next_name.defd_switch = false;
  return name;
}

// What any token asks of this pass, in outer and inner code alike.
void note_token() {
  switch (next_control) {
    case code::identifier:
    case code::xref_roman:
    case code::xref_wildcard:
    case code::xref_typewriter: xref_name(); break;
    case code::string:
      if (params.scan_includes && parse_params.preprocessing && parse_params.after_include) {
        get_iformats(id_text);
      }
      break;
    case code::begin_language: follow_language_switch(); break;
    case code::toggle_output: toggle_muting(); break;
    case code::begin_meta: skip_meta_comment(); break;
    default: break;
  }
}

bool is_forbidden_in_typedef(Code token) {
  return token == code::protect_code || token == code::new_output_file ||
         token == code::begin_code || (token >= code::formatt && token <= code::DUV_definition);
}

void xref_module_in_typedef() {
  xref_module_use();
  advance();
  if (next_control != '=') return;
  err0_print(Origin::mavodoc,
             "'=' not allowed after @<...@> inside typedef; check typedef syntax.  Inserted ';'");
  next_control = ';';
}

void xref_typedef() {
  TypedefScan scan(TypedefScan::Source::document);
  while (!scan.has_finished()) {
    if (next_control == code::new_module) {
      return err0_print(Origin::mavodoc, "Module ended during typedef");
    }
    if (next_control == code::begin_comment) {
      xref_comment();
      continue;
    }
    scan.take(next_control);
    if (next_control == code::module_name) {
      xref_module_in_typedef();
      continue;
    }
    if (is_forbidden_in_typedef(next_control)) {
      err0_print(Origin::mavodoc, "You can't do that inside a typedef");
    } else if (next_control != code::identifier) {
      note_token();
    }
    advance();
  }
}

// An identifier of outer C code, which may begin the declaration of a type.
void xref_C_identifier() {
  const Category category = xref_name().cat[params.lan_no];
  advance();
  if (category == cat::typedef_like) {
    xref_typedef();
  } else if (category == cat::class_like && next_control == code::identifier) {
    xref_type_name(id_lookup(id_text));
    advance();
  }
}

// Deals with one token of outer code, or with all of a comment or typedef that it begins.
void C_xref() {
  if (next_control == code::begin_comment) return xref_comment();
  if (next_control == code::identifier && is_c_like(params.language)) return xref_C_identifier();
  note_token();
  advance();
}

}  // namespace

void outr_xref() {
  while (!ends_code(next_control)) {
    if (in_verbatim()) next_control = code::begin_meta;
    C_xref();
  }
}

void inner_xref() {
  if (in_verbatim()) {
    take_while([](char c) { return c != '|'; });
    take_one_of("|");
    next_control = '|';
    return;
  }
  const InnerCode inner;
  for (advance(); next_control != '|' && next_control != code::new_module; advance()) {
    if (next_control == code::module_name && the_part == SectionPart::code) xref_module_use();
    note_token();
  }
}

}  // namespace mavo
