#include "ratfor/switch.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "core/names.hpp"
#include "core/options/requests.hpp"
#include "core/params.hpp"
#include "core/scoped.hpp"
#include "core/translator.hpp"
#include "extractor/macros/eval.hpp"
#include "extractor/write/token_output.hpp"
#include "ratfor/cases.hpp"
#include "ratfor/constructs.hpp"
#include "ratfor/echo.hpp"
#include "ratfor/fortran.hpp"
#include "ratfor/keywords.hpp"
#include "ratfor/saving.hpp"

namespace mavo::ratfor {
namespace {

// The case that each value selects. Of two that spell one value differently, the first has it.
using CaseTable = std::map<std::int64_t, Case*>;

std::optional<std::int32_t> integer_value(const Case& branch) {
  const Scoped quiet(eval_msgs, false);
  const Value value = evaluate(branch.case_txt);
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return *integer;
  const auto* real = std::get_if<double>(&value);
  if (real == nullptr) return std::nullopt;

  RAT_error(Severity::warning, "Case value %#g of type double truncated to int", *real);
  const bool fits = std::abs(*real) <= std::numeric_limits<std::int32_t>::max();
  return fits ? std::optional(static_cast<std::int32_t>(*real)) : std::nullopt;
}

// The table for a computed GOTO, if that is the better form.
std::optional<CaseTable> dense_table(Cases& cases) {
  CaseTable table;
  std::int64_t count = 0;
  for (Case& branch : cases) {
    if (branch.is_default) continue;
    const std::optional<std::int32_t> value = integer_value(branch);
    if (!value) return std::nullopt;
    table.emplace(*value, &branch);
    ++count;
  }
  if (table.empty()) return cases.empty() ? std::nullopt : std::optional(table);

  const auto [g_ratio, marginal_cases, max_spread] = switch_settings;
  const std::int64_t spread = table.rbegin()->first - table.begin()->first + 1;
  const bool dense = (count > marginal_cases && spread < max_spread) ||
                     static_cast<double>(spread) / static_cast<double>(count) <= g_ratio;
  return dense ? std::optional(table) : std::nullopt;
}

bool is_one_identifier(std::string_view text) {
  return at_identifier(text) && first_token(text).size() == text.size();
}

// Whether the text begins with a '(' that its last token closes.
bool is_parenthesized(std::string_view text) {
  int depth = 0;
  for (bool first = true; !text.empty(); first = false) {
    const Token token = take_unit(text);
    depth += token.is('(') - token.is(')');
    if (depth == 0) return !first && text.empty();
  }
  return false;
}

// Writes the cases of one switch, which is open, in any of the three forms.
class SwitchWriter {
 public:
  SwitchWriter(Loop& loop, std::string_view expression, SourceLine keyword, Cases& cases)
      : on_break_(loop.on_break), expression_(expression), keyword_(keyword), cases_(cases) {
    for (const Case& branch : cases) {
      if (branch.is_default) default_label_ = branch.label;
    }
  }

  void computed_goto(const CaseTable& table);
  void if_chain();
  void select_case();

 private:
  template <class WriteHead>
  bool write_case(const Case& branch, Label entry, WriteHead write_head);
  void write_jump_table(const CaseTable& table);
  void write_tests(std::string_view variable);
  bool takes_implicit_integer() const;

  bool has_default() const { return default_label_.number != 0; }
  Label unmatched() { return has_default() ? default_label_ : on_break_.use(); }

  Target& on_break_;
  std::string_view expression_;
  SourceLine keyword_;  // The statement that reckons the expression stands there.
  Cases& cases_;
  Label default_label_;
};

// Writes a case: its head, `entry` if the case before jumps there, and its statements. Returns
// whether they fall through.
template <class WriteHead>
bool SwitchWriter::write_case(const Case& branch, Label entry, WriteHead write_head) {
  const Construct level(branch.is_default ? Cmd::default_ : Cmd::case_);
  if (branch.is_default) {
    out_cmd('t', ":");
  } else {
    out_cmd('c', ' ' + branch.case_txt + ':');
  }
  {
    const Outdented head;
    const OwnStatements own;
    write_head();
  }
  if (entry.number != 0) put_own_labelled(entry, id_CONTINUE);
  put(branch.txt);
  end_last_statement();
  return !level->ends_in_break;
}

void SwitchWriter::write_jump_table(const CaseTable& table) {
  const std::int64_t min = table.begin()->first;
  const std::int64_t max = table.rbegin()->first;
  put(id_GOTO, '(');
  for (std::int64_t value = min; value <= max; ++value) {
    const auto entry = table.find(value);
    if (entry != table.end()) entry->second->label = new_label();
    put(entry != table.end() ? entry->second->label : unmatched(), value < max ? ',' : ')');
  }
  put(',', '(', expression_, ')', '-', '(');
  out_constant(std::to_string(min - 1));
  put_line(')');
}

void SwitchWriter::computed_goto(const CaseTable& table) {
  {
    const Outdented head;
    if (!table.empty()) {
      const AtKeyword at(keyword_);
      write_jump_table(table);
    }
    put_own_line(id_GOTO, unmatched());
  }
  for (const Case& branch : cases_)
    write_case(branch, Label{}, [&] { put_labelled(branch.label, id_CONTINUE); });
}

// Whether the value of the switch can be assigned to a variable that nobody has declared.
bool SwitchWriter::takes_implicit_integer() const {
  return !innermost().implicit_none && std::ranges::none_of(cases_, [](const Case& branch) {
    return branch.case_txt.starts_with(tok::kString);
  });
}

// An expression must be evaluated only once, so it gets a name. It is too late to declare that, and
// where implicit typing will not do, only an ASSOCIATE construct can.
void SwitchWriter::if_chain() {
  const std::string tokens = bare(expression_);
  if (is_one_identifier(tokens)) return write_tests(tokens);

  const NameNumber temp_var = id_lookup(nsprintf("I%d", on_break_.label.number)).number;
  if (takes_implicit_integer()) {
    put_head(keyword_, temp_var, '=', expression_);
    return write_tests(identifier_token(temp_var));
  }
  NameNumber id_ASSOCIATE = 0;
  ini_output_words({{{"ASSOCIATE", &id_ASSOCIATE}}});
  {
    const AtKeyword at(keyword_);
    put(id_ASSOCIATE, '(', temp_var);
    out_op("=>");
    put_line(expression_, ')');
  }
  write_tests(identifier_token(temp_var));
  put_own_line(id_END, id_ASSOCIATE);
}

// Each test that fails jumps to the next one, and the last to the default. So that the chain passes
// the default by, and a case that falls through passes the next test by, they may need a GOTO.
void SwitchWriter::write_tests(std::string_view variable) {
  Label next_test;
  if (!cases_.empty() && cases_.front().is_default) {
    put_own_line(id_GOTO, next_test = new_label());
  }

  bool falls = false;
  for (const Case& branch : cases_) {
    Label entry;
    if (falls && !branch.is_default) put_own_line(id_GOTO, entry = new_label());
    falls = write_case(branch, entry, [&] {
      if (branch.is_default) return put_labelled(branch.label, id_CONTINUE);
      begin_labelled(next_test);
      next_test = new_label();
      put_line(id_IF, '(', '!', '(', variable, tok::kEqual, branch.case_txt, ')', ')', id_GOTO,
               next_test);
    });
  }

  const OwnStatements own;
  if (falls && has_default()) put_line(id_GOTO, on_break_.use());
  put_labelled(next_test, id_CONTINUE);
  if (has_default()) put_line(id_GOTO, default_label_);
}

// SELECT CASE never falls through, so a case that should jumps to just behind the next CASE line.
void SwitchWriter::select_case() {
  Label spare = cases_.empty() ? Label{} : new_label();
  bool falls = false;
  for (const Case& branch : cases_) {
    const Label entry = falls ? std::exchange(spare, new_label()) : Label{};
    if (falls) put_own_line(id_GOTO, entry);
    falls = write_case(branch, entry, [&] {
      if (branch.is_default) {
        put_line(id_CASE, id_DEFAULT);
      } else if (is_parenthesized(branch.case_txt)) {
        put_line(id_CASE, branch.case_txt);
      } else {
        put_line(id_CASE, '(', branch.case_txt, ')');
      }
    });
  }
}

void write_body(Loop& loop, std::string_view expression, SourceLine keyword) {
  const Indented body;
  Cases cases = read_cases();
  SwitchWriter writer(loop, expression, keyword, cases);
  if (params.is_90) {
    writer.select_case();
  } else if (const std::optional<CaseTable> table = dense_table(cases)) {
    writer.computed_goto(*table);
  } else {
    writer.if_chain();
  }
}

}  // namespace

void x_switch() {
  const SourceLine keyword = keyword_line();
  const Construct level(Cmd::switch_);
  Loop loop(Cmd::switch_, level->construct_name);
  if (!open_parenthesis()) return;
  loop.on_break.label = new_label();
  const std::string expression = save_out(')');
  out_first_cmd('s', '(' + expression + ')');

  if (params.is_90) {
    put_named_head(keyword, id_SELECT, id_CASE, '(', expression, ')');
    write_body(loop, expression, keyword);
    if (loop.on_break.used) begin_labelled(loop.on_break.label);
    put_own_line(id_END, id_SELECT, level->construct_name);
  } else {
    write_body(loop, expression, keyword);
    put_target(loop.on_break);
  }
}

}  // namespace mavo::ratfor
