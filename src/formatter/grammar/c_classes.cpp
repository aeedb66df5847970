// The rules for structures and for what C++ adds: classes, namespaces, templates and operators.

#include <string>

#include "formatter/grammar/c_rules.hpp"
#include "formatter/grammar/definitions.hpp"

namespace mavo::grammar {

// Structures, classes and namespaces.

namespace {

void add_base_class() {
  if (window(struct_like, colon, int_like, langle)) {
    look_elsewhere({.rule = 1023, .move = +3});
  } else if (window(struct_like, colon, int_like)) {
    reduce_to(struct_like, {.rule = 1021, .take = 3, .move = 0}, s0, blank, s1, blank, s2);
  } else if (window(struct_like, comma, int_like, langle)) {
    look_elsewhere({.rule = 1024, .move = +3});
  } else if (window(struct_like, comma, int_like)) {
    reduce_to(struct_like, {.rule = 1022, .take = 3, .move = 0}, s0, s1, blank, s2);
  }
}

}  // namespace

// A tag may also be the name of a type, as after "typedef struct node node;".
constexpr Pattern tag_name = expr | int_like;

void C_struct_like() {
  if (window(struct_like, lbrace)) {
    reduce_to(struct_hd, {.rule = 100, .take = 2, .move = 0}, s0, INDENT, FORCE, s1);
  } else if (window(struct_like, tag_name, lbrace)) {
    if (params.is_Cpp) define_type(*s1);
    reduce_to(struct_hd, {.rule = 101, .take = 3, .move = 0}, s0, blank, s1, INDENT, FORCE, s2);
  } else if (window(struct_like, tag_name)) {
    reduce_to(int_like, {.rule = 102, .take = 2, .move = -1}, s0, blank, s1);
  } else if (window(struct_like, colon | comma) && params.is_Cpp) {
    add_base_class();
  } else if (window(struct_like, tlist)) {
    squash(struct_like, {.rule = 1025, .take = 2, .move = 0});
  } else if (window(struct_like, semi)) {
    squash(decl, {.rule = 103, .take = 2, .move = -1});
  } else if (window(struct_like, rangle)) {
    squash(decl_hd, {.rule = 592, .take = 1, .move = -2});
  }
}

// With its closing brace the whole structure is one type word.
void C_str_hd() {
  if (window(struct_hd, decl | stmt | expr | functn, rbrace)) {
    reduce_to(int_like, {.rule = 110, .take = 3, .move = -1}, s0, FORCE, s1, FORCE, s2, OUTDENT);
  } else if (window(struct_hd, rbrace)) {
    reduce_to(int_like, {.rule = 1101, .take = 2, .move = -1}, s0, thin, s1, OUTDENT);
  }
}

void C_class_like() {
  if (window(class_like, expr | int_like)) {
    define_type(*s1);
    if (before(1).is(tstart | decl_hd)) {  // A template's parameter.
      reduce_to(decl_hd, {.rule = 8998, .take = 2, .move = -1}, s0, blank, s1);
    } else {
      reduce_to(struct_like, {.rule = 8999, .take = 2, .move = 0}, s0, blank, s1);
    }
  } else if (window(class_like, lbrace)) {
    squash(struct_like, {.rule = 8987, .take = 1, .move = 0});
  }
}

// A namespace is laid out like a function.
void C_namespace() {
  if (window(namespace_, expr | int_like)) {
    define_type(*s1);
    reduce_to(fn_decl, {.rule = 7901, .take = 2, .move = 0}, s0, blank, s1);
  } else if (window(namespace_, lbrace)) {
    squash(fn_decl, {.rule = 7902, .take = 1, .move = 0});
  }
}

// Templates.

void C_template() {
  if (window(template_, langle)) {
    look_elsewhere({.rule = 6000, .move = +1});
  } else if (window(template_, tlist)) {
    reduce_to(int_like, {.rule = 6001, .take = 2, .move = 0}, s0, blank, s1, FORCE);
  }
}

// "<" is a bracket only after a word that can take arguments.
void C_langle() {
  if (before(1).is(template_ | int_like | struct_like)) {
    reduce_to(tstart, {.rule = 6050, .take = 1, .move = 0}, math("\\QLA "));
  } else {
    squash(binop, {.rule = 6051, .take = 1, .move = -1});
  }
}

void C_rangle() { squash(binop, {.rule = 6052, .take = 1, .move = -1}); }

void C_tstart() {
  if (window(tstart, int_like | decl_hd | expr | unorbinop, rangle)) {
    reduce_to(tlist, {.rule = 6060, .take = 3, .move = -1}, s0, s1, math("\\QRA "), owed_outdent);
  }
}

// Operator functions.

namespace {

// How far from the word "operator" its parameter list may begin.
constexpr int kOperatorReach = 5;

// The index lists an operator function under the operator as it is typeset.
// A conversion operator, such as "operator const char *", names a type and defines nothing.
void define_operator(Place end) {
  std::string name;
  bool converts = false;
  for (Place place = s1; place.offset < end.offset; ++place.offset) {
    if (place.is(ignore_scrap)) continue;  // A comment is no part of the name.
    for (const Token token : tok_mem[indirect(place->trans)]) {
      if (is_byte(token)) {
        name += low_byte(token);
      } else if (kind_of(token) == TokenKind::identifier || kind_of(token) == TokenKind::reserved) {
        const NAME_ENTRY& word = name_dir[name_index(token)];
        name += word.text;
        converts =
            converts || word.cat[params.lan_no] == int_like || word.cat[params.lan_no] == modifier;
      }
    }
  }
  if (!name.empty() && !converts) underline_xref(id_lookup(name, normal));
}

}  // namespace

void C_op_like() {
  if (window(op_like, lpar, rpar) || window(op_like, lbracket, rbracket)) {
    reduce_to(expr, {.rule = 6666, .take = 3, .move = -2}, s0, blank, s1, thin, s2);
  } else if (const auto parameters = find_ahead(lpar, s1, Place{kOperatorReach})) {
    define_operator(*parameters);
    reduce_to(expr, {.rule = 6666, .take = parameters->offset, .move = -2}, s0, blank, open,
              scraps_between(s1, *parameters), close);
  }
}

}  // namespace mavo::grammar
