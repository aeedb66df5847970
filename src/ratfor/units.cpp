/*
 * Turns the heads and braces of Ratfor units and derived types into Fortran statements with an
 * END. The program units all go through `write_unit`, which reads the name, writes the header, and
 * has `write_unit_body` write the declarations and the block. On the way the construct records the
 * name of the unit and the variable for its value, and `x_return` uses that variable to turn a
 * returned value into an assignment.
 */
#include "ratfor/units.hpp"

#include <string>

#include "core/params.hpp"
#include "core/translator.hpp"
#include "extractor/insertions.hpp"
#include "ratfor/constructs.hpp"
#include "ratfor/echo.hpp"
#include "ratfor/fortran.hpp"
#include "ratfor/keywords.hpp"
#include "ratfor/look_ahead.hpp"
#include "ratfor/saving.hpp"
#include "ratfor/statements.hpp"

namespace mavo::ratfor {
namespace {

// Reads the name after the keyword of the innermost construct; 0 if there is none.
NameNumber read_name() {
  while (accept(' ') || accept(tok::kTab)) continue;
  // The header is not written yet, so comments between keyword and name come out before it.
  put(save_comments());
  if (const Token token = peek(); token.is_identifier()) {
    skip(token);
    return token.name();
  }
  if (const Cmd cmd = innermost().cmd; cmd != Cmd::blockdata && cmd != Cmd::interface)
    RAT_error(Severity::error, "Expected identifier after \"%s\"", cmd_name(cmd));
  return 0;
}

// The "result(r)" that may end the header of a function, and makes r the variable for its value.
std::string read_result_clause() {
  const Token word = glance();
  if (!is_fortran_word(word, "result")) return {};
  std::string clause;
  keep(word, clause);
  const std::string variable = save_parenthesized();
  for (const Token token : units(variable)) {
    // Replaces the function's own name, set in `write_unit`: with "result(r)", "return 2*n"
    // becomes "r = 2*n".
    if (token.is_identifier()) innermost().result = token.name();
  }
  return clause + variable;
}

// What follows the header: the automatic insertion, the declarations, and the block.
void write_unit_body(UnitKind kind) {
  skip_to_body();
  const Indented body;
  put(insertion(kind), ';');
  // Without a closing character a ';' does not end the scan, so all declarations are taken at
  // once. A '}' stops it too; `open_block` then warns of the missing '{'.
  if (const PlacedText declarations = save_placed('\0', "{}"); !declarations.tokens.empty())
    put_line(declarations);
  open_block();
  copyd();
}

void write_unit(Cmd cmd, UnitKind kind, NameNumber keyword) {
  const Construct level(cmd);
  const NameNumber name = level->unit = read_name();
  level->result = cmd == Cmd::function ? name : 0;
  // "module procedure a, b;" is a mere statement, with neither body nor END.
  if (name == id_procedure) return put_line(keyword, name, save_statement());

  const std::string comments = save_comments();
  // Must be read before the call below, whose arguments have no fixed order of evaluation: a
  // result clause comes after the parentheses.
  const std::string arguments = peek().is('(') ? save_parenthesized() : "";
  put_line(keyword, name, arguments, cmd == Cmd::function ? read_result_clause() : "");
  put(comments);
  write_unit_body(kind);

  put(id_END);
  // The parentheses of "interface operator(+)" are part of its name.
  if (params.is_90) put(keyword, name, cmd == Cmd::interface ? arguments : "");
  put_line();
}

}  // namespace

void x_program() { write_unit(Cmd::program, UnitKind::main_program, id_program); }
void x_module() { write_unit(Cmd::module, UnitKind::module, id_module); }
void x_subroutine() { write_unit(Cmd::subroutine, UnitKind::subroutine, id_subroutine); }
void x_function() { write_unit(Cmd::function, UnitKind::function, id_function); }
void x_blockdata() { write_unit(Cmd::blockdata, UnitKind::blockdata, id_blockdata); }
void x_interface() { write_unit(Cmd::interface, UnitKind::interface, id_interface); }

void x_block() {
  const Token token = peek_beyond();
  if (!is_word(token, id_data)) return put(id_block);
  skip(token);
  x_blockdata();
}

void x_type() {
  if (peek().is('(')) return put(id_type);
  const Construct level(Cmd::type);
  const NameNumber name = level->unit = read_name();
  put_line(id_type, name);
  {
    const Indented components;
    open_block();
    copyd();
  }
  put(id_END, id_type, name, ';');
  // This is the ';' in the source after the '}', not the one just written.
  char_after(';');
}

void x_contains() {
  const Outdented like_the_header;
  put_line(id_CONTAINS);
  char_after(':');
}

void x_return() {
  const Construct level(Cmd::return_);
  const std::string value = save_statement();
  // A comment alone is no value, but is still written.
  if (bare(value).empty()) {
    put(value);
  } else if (level->result != 0) {
    out_first_cmd('r', ' ' + value);
    put_line(level->result, '=', value);
  } else {
    RAT_error(Severity::error, "Can't return value from program or subroutine");
  }
  put_line(id_RETURN);
}

}  // namespace mavo::ratfor
