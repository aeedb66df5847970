/*
 * Fills a table of operators from a constant list and then answers lookups while code is read.
 * ini_operators has to run first, because valid_op indexes the records that it creates. A lookup
 * depends on shared scanner state: the current language, and for some tokens assignment_token or
 * id_text, so it belongs to the token just read. Overloading changes records in place, and
 * all_operators lets others walk through the result.
 */
#include "formatter/operators.hpp"

#include <cstddef>
#include <deque>
#include <string>

#include "core/allocator.hpp"
#include "core/params.hpp"
#include "formatter/scan/state.hpp"

namespace mavo {
namespace {

constexpr std::size_t kFirstAssignment = 64;  // No operator has the code of '@' or of a capital.
constexpr std::size_t kFirstNamed = 128;

Table<OP_ENTRY> op;

// Keeps a name or a replacement text for the rest of the run.
std::string_view keep(std::string_view text) {
  // The records hold only views, so their texts must stay put. Adding to the end of a deque does
  // not move the strings already in it.
  static std::deque<std::string> texts;
  return texts.emplace_back(text);
}

// The order of the enumerators fixes the rows: plus gets 64 and shift_left, the tenth, gets 73.
constexpr Code slot_of(Assignment assignment) {
  // Shares the row of the single bar, and with it the macro and any overload.
  if (assignment == Assignment::triple_bar) return '|';
  return static_cast<Code>(kFirstAssignment + static_cast<std::size_t>(assignment));
}

using Languages = bool (*)(Language);

constexpr bool all(Language language) { return language != Language::tex; }
constexpr bool c_only(Language language) { return language == Language::c; }
constexpr bool cpp_only(Language language) { return language == Language::cpp; }
// Leaves out TeX as well as C++, since it builds on `all`.
constexpr bool all_but_cpp(Language language) { return all(language) && !cpp_only(language); }
constexpr bool not_c_like(Language language) { return !is_c_like(language); }

// One built-in definition, for all languages that the predicate accepts. Rows with the same slot
// should carry the same name and accept different languages, because a later row overwrites an
// earlier one.
struct OperatorRow {
  Code slot;
  std::string_view name;
  Languages languages;
  std::string_view macro;
  Category cat;
};

// Marks a row that has no slot of its own. The value lies above the 128 indexed records, so it
// cannot be mistaken for a real slot.
constexpr Code kNamed = code::identifier;

constexpr OperatorRow kOperators[] = {
    {'!', "NOT", all, "\\QR", cat::unop},
    {'%', "MOD", all, "\\MOD", cat::binop},
    {'&', "LAND", c_only, "\\amp", cat::unorbinop},
    {'&', "LAND", cpp_only, "\\amp", cat::reference},
    {'&', "LAND", not_c_like, "\\AND", cat::binop},
    {'*', "STAR", all, "\\ast", cat::unorbinop},
    {'+', "PLUS", all, "+", cat::unorbinop},
    {'-', "MINUS", all, "-", cat::unorbinop},
    {'/', "SLASH", all, "/", cat::binop},
    {'<', "LT", all_but_cpp, "<", cat::binop},
    {'<', "LT", cpp_only, "<", cat::langle},
    {'=', "EQUALS", all, "=", cat::binop},
    {'>', "GT", all_but_cpp, ">", cat::binop},
    {'>', "GT", cpp_only, ">", cat::rangle},
    {'?', "QUESTION", is_c_like, "\\?", cat::question},
    {'^', "CARET", all, "\\^", cat::binop},
    {'|', "OR", all, "\\OR", cat::binop},
    {'~', "TILDE", is_c_like, "\\TLD", cat::unop},

    {code::not_equal, "NE", all, "\\QI", cat::binop},
    {code::lt_eq, "LE", all, "\\QL", cat::binop},
    {code::gt_eq, "GE", all, "\\QG", cat::binop},
    {code::eq_eq, "EQ", all, "\\QS", cat::binop},
    {code::and_and, "AND", all, "\\QW", cat::binop},
    {code::or_or, "OR", all, "\\QV", cat::binop},
    {code::plus_plus, "PP", all, "\\PP", cat::unop},
    {code::minus_minus, "MM", all, "\\MM", cat::unop},
    {code::minus_gt, "EQV", is_c_like, "\\MG", cat::binop},
    {code::minus_gt, "EQV", not_c_like, "\\EQV", cat::binop},
    {code::gt_gt, "RSHIFT", is_c_like, "\\GG", cat::binop},
    {code::lt_lt, "LSHIFT", is_c_like, "\\LL", cat::binop},
    {code::star_star, "EE", all, "\\EE", cat::exp_op},
    {code::slash_slash, "SlSl", not_c_like, "\\SlSl", cat::binop},
    {code::ellipsis, "NEQV", not_c_like, "\\NEQV", cat::binop},

    {slot_of(Assignment::plus), "Qcp", all, "\\Qcp", cat::binop},
    {slot_of(Assignment::minus), "Qcm", all, "\\Qcm", cat::binop},
    {slot_of(Assignment::star), "Qcs", all, "\\Qcs", cat::binop},
    {slot_of(Assignment::slash), "Qcv", all, "\\Qcv", cat::binop},
    {slot_of(Assignment::mod), "Qcd", is_c_like, "\\Qcd", cat::binop},
    {slot_of(Assignment::caret), "Qcx", is_c_like, "\\Qcx", cat::binop},
    {slot_of(Assignment::ampersand), "Qca", is_c_like, "\\Qca", cat::binop},
    {slot_of(Assignment::bar), "Qco", is_c_like, "\\Qco", cat::binop},
    {slot_of(Assignment::shift_right), "Qcg", is_c_like, "\\Qcg", cat::binop},
    {slot_of(Assignment::shift_left), "Qcl", is_c_like, "\\Qcl", cat::binop},

    {kNamed, "NOT", not_c_like, "\\QR", cat::unop},
    {kNamed, "LT", not_c_like, "<", cat::binop},
    {kNamed, "GT", not_c_like, ">", cat::binop},
    {kNamed, "NE", not_c_like, "\\QI", cat::binop},
    {kNamed, "LE", not_c_like, "\\QL", cat::binop},
    {kNamed, "GE", not_c_like, "\\QG", cat::binop},
    {kNamed, "EQ", not_c_like, "\\QS", cat::binop},
    {kNamed, "AND", not_c_like, "\\QW", cat::binop},
    {kNamed, "OR", not_c_like, "\\OR", cat::binop},
    {kNamed, "EQV", not_c_like, "\\EQV", cat::binop},
    {kNamed, "NEQV", not_c_like, "\\NEQV", cat::binop},
    {kNamed, "XOR", not_c_like, "\\NEQV", cat::binop},
    {kNamed, "FALSE", not_c_like, "\\FALSE", cat::expr},
    {kNamed, "TRUE", not_c_like, "\\TRUE", cat::expr},
};

void init_op(const OperatorRow& row) {
  // A named row always appends, without looking for an existing record, so each name may appear
  // only once among those rows.
  OP_ENTRY& entry = row.slot == kNamed ? op.append(OP_ENTRY{}) : op[row.slot];
  entry.op_spelling = row.name;
  for (const Language language : kLanguages) {
    // Languages that the row does not accept keep what earlier rows gave them. That is how the
    // three rows for '&' fill a single record.
    if (!row.languages(language)) continue;
    OP_INFO& info = entry.lang_info[lan_num(language)];
    info.macro = row.macro;
    info.cat = row.cat;
  }
}

OP_ENTRY& named_operator(std::string_view name) {
  // Starts behind the indexed records, because those use the same names: a search for LT from the
  // beginning would stop at the record of '<'.
  for (std::size_t i = kFirstNamed; i < op.size(); ++i) {
    if (op[i].op_spelling == name) return op[i];
  }
  // The new record has no macro and category zero in every language until something fills it in.
  return op.append(OP_ENTRY{keep(name), {}});
}

}  // namespace

// The blank records must come first: init_op writes to them by slot, and the named operators it
// appends must start at index 128.
void ini_operators() {
  op = Table<OP_ENTRY>("op table", "op");
  while (op.size() < kFirstNamed) op.append(OP_ENTRY{});
  for (const OperatorRow& row : kOperators) init_op(row);
}

// A record that is found need not apply to the current language: '?' has one everywhere, but its
// macro is empty outside the C-like languages. Callers have to look at lang_info as well.
OP_ENTRY* valid_op(Code token) {
  if (token == code::compound_assignment) return &op[slot_of(assignment_token)];
  if (token == code::dot_const || token == code::identifier) {
    // In Fortran-like code this can add to the table, even for an ordinary identifier.
    return is_fortran_like(params.language) ? &named_operator(id_text) : nullptr;
  }
  // These slots are reached only through compound_assignment. Without the test a plain 'A', code
  // 65, would be taken for the minus assignment.
  const bool is_assignment_slot =
      token >= slot_of(Assignment::plus) && token <= slot_of(Assignment::shift_left);
  // The range test has to come before the indexing. An empty spelling marks a blank record that no
  // operator uses, such as that of '('.
  if (token >= kFirstNamed || is_assignment_slot || op[token].op_spelling.empty()) return nullptr;
  return &op[token];
}

void overload_operator(const OP_ENTRY& entry, std::string_view defn) {
  // Copied once, and shared by all records that get it.
  const std::string_view kept = keep(defn);
  for (OP_ENTRY& namesake : op) {
    // Compares names and not records, so overloading '<' in Fortran also reaches .LT., and the
    // loop finds `entry` itself as well. The entry needs a name, since an empty one would match
    // every blank record.
    if (namesake.op_spelling != entry.op_spelling) continue;
    OP_INFO& info = namesake.lang_info[params.lan_no];
    info.is_overloaded = true;
    info.defn = kept;
  }
}

// Includes the blank records, whose spelling is empty. The span has the size of the table at the
// time of the call, so operators added later are not in it.
std::span<const OP_ENTRY> all_operators() { return {op.begin(), op.end()}; }

}  // namespace mavo
