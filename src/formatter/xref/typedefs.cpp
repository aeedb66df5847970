/*
 * Steps through a typedef one token at a time, counting braces so that names inside a struct body
 * are not taken for the declared one.
 */
#include "formatter/xref/typedefs.hpp"

#include "core/messages.hpp"
#include "formatter/scan/marks.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/xref/records.hpp"
#include "formatter/xref/references.hpp"

namespace mavo {

// Marks still waiting when the typedef ends must not reach the code after it.
TypedefScan::~TypedefScan() { next_name.typd_switch = next_name.defd_switch = false; }

void TypedefScan::take(Code token) {
  if (token == code::identifier) return take_identifier();
  // Another token in place of the old type, such as the '{' of an unnamed struct, ends the wait
  // for it.
  if (stage_ == Stage::old_type && token != code::macro_space) stage_ = Stage::new_name;

  if (token == '{') ++depth_;
  if (token == '}' && --depth_ < 0) err0_print(Origin::mavodoc, "Extra '}' in typedef");
  if (depth_ < 0 || (token == ';' && depth_ == 0)) stage_ = Stage::finished;
}

void TypedefScan::take_identifier() {
  if (depth_ > 0 || stage_ == Stage::rest) {
    if (source_ == Source::document) xref_token(code::identifier);
    return;
  }
  NAME_ENTRY& name = id_lookup(id_text);
  if (stage_ == Stage::old_type) {
    old_type_ = &name;
    // The stage stays, so the next identifier replaces this word: in `typedef struct node {...}
    // list;` the old type becomes `node`, and `list` the new name.
    if (name.cat[params.lan_no] == cat::struct_like) return;
    new_xref(name);
    stage_ = Stage::new_name;
  } else if (old_type_ != nullptr && definition_mark(name).renamed == old_type_) {
    stage_ = Stage::rest;
  } else if (!is_reserved_word(name)) {
    xref_type_name(name);
    definition_mark(name).renamed = old_type_;
    stage_ = Stage::rest;
  }
}

}  // namespace mavo
