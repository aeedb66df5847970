#include "ratfor/loops.hpp"

#include <optional>
#include <string>
#include <utility>

#include "core/params.hpp"
#include "core/translator.hpp"
#include "extractor/write/marks.hpp"
#include "extractor/write/message_output.hpp"
#include "ratfor/constructs.hpp"
#include "ratfor/echo.hpp"
#include "ratfor/fortran.hpp"
#include "ratfor/keywords.hpp"
#include "ratfor/look_ahead.hpp"
#include "ratfor/saving.hpp"
#include "ratfor/statements.hpp"

namespace mavo::ratfor {
namespace {

// The condition of "while" or "until", with its parentheses.
std::optional<std::string> read_condition() {
  if (!open_parenthesis()) return std::nullopt;
  return '(' + save_out(')') + ')';
}

struct Until {
  std::string condition;
  SourceLine keyword;
};

// Reads and echoes the "until" clause that may end a "repeat" loop.
std::optional<Until> read_until(HeldComments& comments) {
  const Token token = comments.skip_newlines();
  if (!is_word(token, id_until)) return std::nullopt;
  skip(token);
  const SourceLine keyword = keyword_line();
  write_held_marks();
  comments.flush();
  innermost().cmd = Cmd::until;
  innermost().start_line = output_line();

  std::optional<std::string> condition = read_condition();
  if (!condition) return std::nullopt;
  out_cmd('p', *condition);
  // Left over, a ';' would part an "if" around this loop from its "else".
  if (const Token after = peek_after_construct(); after.is(';')) skip(after);
  return Until{.condition = std::move(*condition), .keyword = keyword};
}

// Translates a "do" loop, unless it turns out to be a "do while".
bool counted_loop() {
  const SourceLine keyword = keyword_line();
  Loop loop(Cmd::do_);
  const Construct level(Cmd::do_);
  loop.on_next.label = new_label();
  loop.on_break.label = new_label();
  out_first_cmd('d');
  if (const Token token = peek(); is_word(token, id_while)) {
    skip(token);
    sym_label = level->construct_name;
    return false;
  }

  const std::string header = save_out(';', "{");
  if (params.is_90) {
    put_named_head(keyword, id_DO, header);
    stmt();
    put_own_line(id_END, id_DO, level->construct_name);
  } else {
    put_head(keyword, id_DO, loop.on_next.label, header);
    stmt();
    put_own_labelled(loop.on_next.label, id_CONTINUE);
  }
  put_target(loop.on_break);
  return true;
}

void not_loop(std::string_view keyword, std::string_view suffix) {
  RAT_error(Severity::warning,
            "Misplaced keyword: \"%s\" must appear inside loop%s; command ignored", keyword,
            suffix);
  put_line(save_statement());
}

// The open construct of that name that the jump may leave: a loop, or for "break" a switch too;
// null if there is none.
Loop* loop_named(NameNumber name, Loop* innermost, Target Loop::*target) {
  for (Loop* loop = innermost; loop != nullptr; loop = loop->outer) {
    const bool may_leave = target == &Loop::on_break || loop->cmd != Cmd::switch_;
    if (loop->name == name && may_leave) return loop;
  }
  return nullptr;
}

// The construct name after a jump; 0 if there is none. In a DO construct any name may follow, for
// EXIT and CYCLE to carry; elsewhere only the name of a construct that the jump can leave.
NameNumber read_jump_name(Loop* innermost, Target Loop::*target) {
  if (!params.is_90) return 0;
  const Token token = peek();
  if (!token.is_identifier()) return 0;
  if (!innermost->is_do_construct() && loop_named(token.name(), innermost, target) == nullptr)
    return 0;
  skip(token);
  return token.name();
}

// Writes a jump to one of the targets of `loop`, or of the construct that the jump names.
void jump(Loop* loop, Target Loop::*target, NameNumber do_keyword) {
  const NameNumber name = read_jump_name(loop, target);
  if (Loop* named = name != 0 ? loop_named(name, loop, target) : nullptr) loop = named;

  if (loop->is_do_construct()) {
    put_line(do_keyword, name);
  } else {
    put_line(id_GOTO, (loop->*target).use());
  }
  char_after(';');
}

}  // namespace

void x_while() {
  const SourceLine keyword = keyword_line();
  Loop loop(Cmd::while_);
  const Construct level(Cmd::while_);
  const std::optional<std::string> condition = read_condition();
  if (!condition) return;
  const Label top = loop.on_next.label = new_label();
  loop.on_break.label = new_label();
  out_first_cmd('w', *condition);

  if (params.is_90) {
    put_named_head(keyword, id_DO, id_WHILE, *condition);
    stmt();
    put_own_line(id_END, id_DO, level->construct_name);
    return;
  }
  put_labelled_head(keyword, top, id_IF, *condition, id_THEN);
  stmt();
  {
    const Indented still_in_body;
    put_own_line(id_GOTO, top);
  }
  put_own_line(id_ENDIF);
  put_target(loop.on_break);
}

void x_repeat() {
  Loop loop(Cmd::repeat);
  const Construct level(Cmd::repeat);
  const Label top = new_label();
  loop.on_next.label = new_label();
  loop.on_break.label = new_label();
  out_first_cmd('p');
  put_own_labelled(top, id_CONTINUE);
  stmt();

  HeldComments comments;
  const std::optional<Until> until = read_until(comments);
  {
    const AtKeyword at(until ? until->keyword : SourceLine{});
    if (loop.on_next.used) begin_labelled(loop.on_next.label);
    if (until) put(id_IF, '(', '!', until->condition, ')');
    put_line(id_GOTO, top);
  }
  comments.flush();
  put_target(loop.on_break);
}

void x_do() {
  // With a label it is Fortran's own DO statement.
  if (const NameNumber name = sym_label; peek().is_constant()) {
    sym_label = 0;
    if (name != 0) put(name, ':');
    put(id_do);
  } else if (!counted_loop()) {
    x_while();
  }
}

void x_for() {
  Loop loop(Cmd::for_);
  const Construct level(Cmd::for_);
  if (!open_parenthesis()) return;
  // The parts are written away from where they stand, the last after the body, and so keep
  // their lines.
  const PlacedText initialization = save_placed(';');
  const PlacedText condition = save_placed(';');
  const PlacedText reinitialization = save_placed(')');
  const std::string head =
      '(' + initialization.tokens + ';' + condition.tokens + ';' + reinitialization.tokens + ')';
  const bool has_condition = !bare(condition.tokens).empty();
  const Label top = new_label();
  loop.on_next.label = new_label();
  loop.on_break.label = new_label();
  out_first_cmd('f', head);

  if (!bare(initialization.tokens).empty()) put_line(initialization);
  if (has_condition) {
    const AtKeyword at(condition.lines.at(0));
    begin_labelled(top);
    put_construct_name();
    put_line(id_IF, '(', condition, ')', id_THEN);
  } else {
    put_own_labelled(top, id_CONTINUE);
  }
  stmt();
  {
    const Indented still_in_body;
    put_target(loop.on_next);
    if (!bare(reinitialization.tokens).empty()) {
      out_cmd('f', head, "Reinitialization of");
      put_line(reinitialization);
    }
    put_own_line(id_GOTO, top);
  }
  if (has_condition) put_own_line(id_ENDIF, level->construct_name);
  put_target(loop.on_break);
}

void x_break() {
  Loop* loop = Loop::innermost();
  if (loop == nullptr) return not_loop("break", " or \"switch\"");
  const Construct level(Cmd::break_);
  out_first_cmd('b');
  jump(loop, &Loop::on_break, id_EXIT);
}

void x_next() {
  Loop* loop = Loop::innermost();
  while (loop != nullptr && loop->cmd == Cmd::switch_) loop = loop->outer;
  if (loop == nullptr) return not_loop("next", "");
  const Construct level(Cmd::next);
  out_first_cmd('n');
  jump(loop, &Loop::on_next, id_CYCLE);
}

}  // namespace mavo::ratfor
