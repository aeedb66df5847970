/*
 * Computes the value of an expression given as token text. The tokens are read from the front into
 * one flat vector of nodes, and a stack remembers where the nodes of each open parenthesis begin.
 * Closing one reduces the tail of the vector, in place, to a single operand, and the end of the
 * text does the same for whatever is left. An error that leaves no value is thrown as Abandoned
 * and caught in evaluate(), which then returns an unresolved value; eval() and neval() turn that
 * into false or 0.
 */
#include "extractor/macros/eval.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/bytes.hpp"
#include "core/dot_operators.hpp"
#include "core/reserved.hpp"
#include "extractor/constants.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/macros/token_text.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/token_store.hpp"
#include "extractor/tokens.hpp"

namespace mavo {
namespace {

using Int = std::int32_t;

// Errors.

struct Abandoned {};

// Turning eval_msgs off silences the message only; the course of the evaluation stays the same.
template <class... Values>
void complain(Chain chain, Format format, const Values&... values) {
  if (eval_msgs) macro_err(chain, format, values...);
}

// Throws whether or not the message was shown, so code after a call may rely on the condition that
// was tested.
template <class... Values>
[[noreturn]] void abandon(Chain chain, Format format, const Values&... values) {
  complain(chain, format, values...);
  throw Abandoned{};
}

[[noreturn]] void invalid_token(char code) {
  abandon(Chain::shown, "! Invalid token '%c' (0x%x) in expression",
          is_printable(code) ? code : '?', code);
}

// Operators.

struct Operator {
  char code;  // Its token.
  int level;  // A higher level binds tighter.
  std::string_view name;
};

// Levels from here up are unary. reduce() handles just this level and the one above it, so a
// further unary level would need a pass of its own there.
constexpr int kUnaryLevel = 12;
// Shares its code with subtraction in the table below. The two are told apart by address or level,
// not by code.
constexpr Operator kNegation = {'-', kUnaryLevel, "-"};
// Stands outside the table because it is recognized by its name in read(), not by a token.
constexpr Operator kDefined = {'\0', kUnaryLevel + 1, "defined"};

// Unary operators bind tighter than "**", so -2**2 is (-2)**2, which is 4. A binary operator added
// here also needs a case in apply(), whose default computes a power.
constexpr Operator kOperators[] = {
    {tok::kOr, 1, "||"},
    {tok::kAnd, 2, "&&"},
    {'|', 3, "|"},
    {'^', 4, "^"},
    {tok::kNeqv, 4, "?="},
    {'&', 5, "&"},
    {tok::kEqual, 6, "=="},
    {tok::kNotEqual, 6, "!="},
    {'<', 7, "<"},
    {tok::kLessEqual, 7, "<="},
    {'>', 7, ">"},
    {tok::kGreaterEqual, 7, ">="},
    {tok::kShiftLeft, 8, "<<"},
    {tok::kShiftRight, 8, ">>"},
    {'+', 9, "+"},
    {'-', 9, "-"},
    {'*', 10, "*"},
    {'/', 10, "/"},
    {'%', 10, "%"},
    {tok::kPower, 11, "**"},
    {'!', kUnaryLevel, "!"},
    {'~', kUnaryLevel, "~"},
};

bool is_unary(const Operator& op) { return op.level >= kUnaryLevel; }

// The token that a dot operator stands for.
char dot_token(Dot dot) {
  // Constants that cannot stand between two operands end in abandon(), which does not return.
  switch (dot) {
    case Dot::AND: return tok::kAnd;
    case Dot::OR: return tok::kOr;
    case Dot::EQ: return tok::kEqual;
    case Dot::NE: return tok::kNotEqual;
    case Dot::LT: return '<';
    case Dot::LE: return tok::kLessEqual;
    case Dot::GT: return '>';
    case Dot::GE: return tok::kGreaterEqual;
    case Dot::EQV: return tok::kEqv;
    case Dot::NEQV:
    case Dot::XOR: return tok::kNeqv;
    case Dot::TRUE:
    case Dot::FALSE:
      abandon(Chain::shown,
              "! .FALSE. and .TRUE. are not handled by the expression evaluator.  "
              "Please use 0 or 1 instead");
    case Dot::NOT:
      abandon(Chain::shown,
              "! Invalid dot constant during expression evaluation; was expecting binary operator");
    default: abandon(Chain::shown, "! May only use predefined dot constants such as .AND. here");
  }
}

// An operator, or else an operand.
struct EVAL_NODE {
  // Null marks an operand, and only then does `value` count.
  const Operator* op = nullptr;
  Value value;
};

std::string_view stype(const Value& value) {
  // Must follow the order of the alternatives in Value, because the index selects the name.
  constexpr std::array<std::string_view, 3> kTypeNames = {"Int", "Double", "Id"};
  return kTypeNames[value.index()];
}

// Numbers.

Int wrap(std::int64_t number) { return static_cast<Int>(number); }

// `number` without its fraction, or the nearest integer there is.
Int truncate(double number) {
  using Limits = std::numeric_limits<Int>;
  // A NaN would pass through the clamp, and converting it to an integer is undefined. Otherwise
  // -2.7 gives -2 and 3e9 gives 2147483647.
  if (std::isnan(number)) return 0;
  return static_cast<Int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

// Wraps after each digit, so the 64-bit product cannot overflow however long the number is:
// 4294967297 gives 1. Reading stops at the first character that is no digit.
Int decimal(std::string_view text) {
  const bool negative = take_if(text, '-');
  std::int64_t number = 0;
  for (; !text.empty() && is_digit(text.front()); text.remove_prefix(1))
    number = wrap(number * 10 + (text.front() - '0'));
  return wrap(negative ? -number : number);
}

// The value of a constant. One that a built-in function made may have a sign.
Value vfill(std::string_view text) {
  // A macro that is left in its own expansion comes as a constant, but is no number.
  if (!text.empty() && !is_digit(text.front()) && !is_one_of(text.front(), ".-\\"))
    invalid_token(text.front());

  text = text.substr(0, text.find('_'));  // The name of a Fortran kind may hold a 'd' or an 'e'.
  // Hexadecimal has to be tested before the exponent letters, as 0x1E would otherwise be taken for
  // a double.
  if (text.starts_with("0x") || text.starts_with("0X")) return wrap(xtoi(text));
  if (text.find_first_of(".eEdD") != std::string_view::npos) {
    // strtod() needs a terminated string, which a view does not promise. "1.5D2_dp" arrives here
    // as "1.5D2", becomes "1.5e2" and gives 150.
    std::string spelling = lowercase(text);
    std::ranges::replace(spelling, 'd', 'e');  // Fortran's double-precision exponent.
    return std::strtod(spelling.c_str(), nullptr);
  }
  if (text.starts_with("0b") || text.starts_with("0B")) return wrap(btoi(text));
  // A leading zero means octal only if there is no 8 or 9; 019 goes on to decimal() and gives 19.
  if (text.starts_with('0') && text.find_first_of("89") == std::string_view::npos)
    return wrap(otoi(text));
  return decimal(text);
}

// Unary operators.

// `operand` is null at the end of the list.
Value apply(const Operator& op, const EVAL_NODE* operand) {
  const Value* const value =
      operand != nullptr && operand->op == nullptr ? &operand->value : nullptr;
  const std::string_view type = value != nullptr ? stype(*value) : operand ? "Op" : "UNKNOWN";
  // std::get_if gives null for a null pointer, so a missing operand, or an operator in its place,
  // matches neither type and falls through to the error of each case.
  const Int* const integer = std::get_if<Int>(value);
  const double* const real = std::get_if<double>(value);

  switch (op.code) {
    case '-':
      // Widened because the least integer has no positive counterpart in 32 bits; its negation
      // wraps back to itself.
      if (integer != nullptr) return wrap(-std::int64_t{*integer});
      if (real != nullptr) return -*real;
      abandon(Chain::hidden, "! Missing or invalid operand of unary minus has type %s", type);
    case '!':
      if (integer != nullptr || real != nullptr) return Int{as_double(*value) == 0};
      abandon(Chain::shown, "! Can't negate type %s", type);
    case '~':
      if (integer != nullptr) return ~*integer;
      complain(Chain::shown,
               "! Can't take one's complement of type %s; operand converted to integer", type);
      // Unlike the other operators this one goes on after its message: ~2.7 becomes ~2, which is
      // -3, and an identifier counts as 0 and gives -1.
      return ~(real != nullptr ? truncate(*real) : 0);
    default:
      if (const auto* const id = std::get_if<Unresolved>(value)) return Int{is_defined(id->name)};
      abandon(Chain::hidden, "! 'defined' must act on identifier, not type %s", type);
  }
}

// Binary operators.

// Brings both operands to the higher of their types.
void promote(Value& left, Value& right) {
  // Relies on the order Int, double, Unresolved in Value. Afterwards both sides hold the same
  // alternative, so the operations below need to test only the left one. For 1 + 2.5 the left side
  // becomes 1.0.
  if (left.index() == right.index()) return;
  Value& lower = left.index() < right.index() ? left : right;
  if (is_number(left) && is_number(right)) {
    lower = as_double(lower);
  } else {
    lower = Unresolved{static_cast<NameNumber>(truncate(as_double(lower)))};
  }
}

// Called after promote(), so an identifier on either side of the operator is stopped here. A zero
// divisor is refused for doubles as well as integers.
void chk_zero(char code, const Value& divisor) {
  if (!is_number(divisor))
    abandon(Chain::shown, "! Right operand of '%c' must have type Int or Double", code);
  if (as_double(divisor) == 0) abandon(Chain::shown, "! RIGHT OPERAND OF '%c' IS ZERO", code);
}

[[noreturn]] void misplaced_id(NameNumber left, NameNumber right) {
  abandon(Chain::hidden,
          "! Identifier not allowed as binary operand:  left = \"%s\" (%d), right = \"%s\" (%d).  "
          "(Undefined DUV macro?)",
          name_of(left), left, name_of(right), right);
}

// Integers are widened first, so that no operation on them can overflow.
template <class Operation>
Value arithmetic(const Value& left, const Value& right, Operation operation) {
  if (!is_number(left))
    misplaced_id(std::get<Unresolved>(left).name, std::get<Unresolved>(right).name);
  if (const Int* const integer = std::get_if<Int>(&left))
    return wrap(operation(std::int64_t{*integer}, std::int64_t{std::get<Int>(right)}));

  const auto result = operation(std::get<double>(left), std::get<double>(right));
  // Comparisons of doubles yield a bool, which has to become the integer 0 or 1. The type tested
  // has a const because `result` is declared const.
  if constexpr (std::is_same_v<decltype(result), const bool>) {
    return Int{result};
  } else {
    return result;
  }
}

// Also serves '%', "&&" and "||", so a double on either side of these is refused. Both operands
// have been evaluated by now, so "&&" and "||" do not short-circuit.
template <class Operation>
Value bitwise(const Value& left, const Value& right, Operation operation) {
  if (!std::holds_alternative<Int>(left))
    abandon(Chain::shown, "! Invalid type %s in bit operation. (Macro not defined?)", stype(left));
  return wrap(operation(std::int64_t{std::get<Int>(left)}, std::int64_t{std::get<Int>(right)}));
}

// For integers the power is computed in doubles and cut back: 2**-1 is 0.5 and gives 0. With
// 2**31, truncate() clamps to 2147483647, which differs from the true result, so the expression is
// abandoned.
Value power(const Value& base, const Value& exponent) {
  if (!is_number(base))
    abandon(Chain::hidden, "! Invalid operand of exponentiate has type %s", stype(base));
  const double result = std::pow(as_double(base), as_double(exponent));
  if (std::holds_alternative<double>(base)) return result;
  if (truncate(result) != std::trunc(result))
    abandon(Chain::shown, "! Result of exponentiate is too large for type Int");
  return truncate(result);
}

// Only the low five bits of the count matter: 1 << 33 shifts by 1 and gives 2. With at most 31
// places a widened integer stays within 64 bits.
std::int64_t shift_left(std::int64_t bits, std::int64_t count) { return bits << (count & 31); }
std::int64_t shift_right(std::int64_t bits, std::int64_t count) { return bits >> (count & 31); }

Value apply(const Operator& op, Value left, Value right) {
  // Types must agree before the divisor is checked, and the divisor must be checked before an
  // integer division, which is undefined for zero.
  promote(left, right);
  if (op.code == '/' || op.code == '%') chk_zero(op.code, right);
  switch (op.code) {
    case '+': return arithmetic(left, right, std::plus());
    case '-': return arithmetic(left, right, std::minus());
    case '*': return arithmetic(left, right, std::multiplies());
    case '/': return arithmetic(left, right, std::divides());
    case '<': return arithmetic(left, right, std::less());
    case '>': return arithmetic(left, right, std::greater());
    case tok::kLessEqual: return arithmetic(left, right, std::less_equal());
    case tok::kGreaterEqual: return arithmetic(left, right, std::greater_equal());
    case tok::kEqual: return arithmetic(left, right, std::equal_to());
    case tok::kNotEqual: return arithmetic(left, right, std::not_equal_to());
    case '%': return bitwise(left, right, std::modulus());
    case '&': return bitwise(left, right, std::bit_and());
    case '|': return bitwise(left, right, std::bit_or());
    case '^':
    case tok::kNeqv: return bitwise(left, right, std::bit_xor());
    case tok::kAnd: return bitwise(left, right, std::logical_and());
    case tok::kOr: return bitwise(left, right, std::logical_or());
    case tok::kShiftLeft: return bitwise(left, right, shift_left);
    case tok::kShiftRight: return bitwise(left, right, shift_right);
    default: return power(left, right);
  }
}

// Lists.

// Takes from `list` a unary operator and its operand. Signs between them belong to the operand.
Value take_unary(std::span<EVAL_NODE>& list) {
  // Moves to the last of a run of signs, then applies the operators from the inside out. For ~ - 5
  // that is -5 first, then ~(-5), which is 4. "defined" takes no sign, so it looks only at the
  // node right after it.
  std::size_t last = 0;
  while (list[0].op != &kDefined && last + 1 < list.size() && list[last + 1].op == &kNegation)
    ++last;

  const bool has_operand = last + 1 < list.size();
  EVAL_NODE result = {nullptr, apply(*list[last].op, has_operand ? &list[last + 1] : nullptr)};
  for (std::size_t i = last; i-- > 0;) result.value = apply(*list[i].op, &result);
  list = list.subspan(has_operand ? last + 2 : last + 1);
  return result.value;
}

// Applies the unary operators of one level, and closes the gaps.
std::span<EVAL_NODE> reduce_unary(std::span<EVAL_NODE> list, int level) {
  // Writing in place works because each round consumes at least one node, so `kept` never passes
  // the nodes still to be read. What lies behind the returned part is stale.
  std::size_t kept = 0;
  for (std::span<EVAL_NODE> rest = list; !rest.empty(); ++kept) {
    if (rest[0].op != nullptr && rest[0].op->level == level) {
      list[kept] = {nullptr, take_unary(rest)};
    } else {
      list[kept] = rest[0];
      rest = rest.subspan(1);
    }
  }
  return list.first(kept);
}

// Takes from `list` an operand and every binary operator of level `lowest` or above after it.
Value eval1(std::span<EVAL_NODE>& list, int lowest) {
  // Expects the unary operators to be gone. This check ensures that an operator follows the
  // operand, if anything does, so the loop can use list[0].op without a test.
  if (list.empty() || list[0].op != nullptr || (list.size() > 1 && list[1].op == nullptr))
    abandon(Chain::shown, "! Missing binary operator, or undefined macro");
  Value value = list[0].value;
  list = list.subspan(1);

  while (!list.empty() && list[0].op->level >= lowest) {
    const Operator& op = *list[0].op;
    list = list.subspan(1);
    // The right side takes only tighter operators, so equal levels group from the left: 8 - 3 - 2
    // is 5 - 2, while 2 + 3 * 4 takes 3 * 4 first and gives 14. As the level rises with each call,
    // the recursion is no deeper than the number of levels.
    value = apply(op, value, eval1(list, op.level + 1));
  }
  return value;
}

Value reduce(std::span<EVAL_NODE> list) {
  // "defined" goes first, while its operand is still an identifier, and leaves a number for '!' to
  // act on. An operand in parentheses works too, since a list holding one identifier reduces to
  // that identifier.
  list = reduce_unary(reduce_unary(list, kDefined.level), kUnaryLevel);
  if (list.size() == 1 && list[0].op != nullptr)
    abandon(Chain::shown, "! Missing operand(s) at precedence level %d (null macro?)",
            list[0].op->level);
  return eval1(list, 1);
}

// Supplies an operand of 0 so that the evaluation can go on.
Value null_expression() {
  complain(Chain::shown, "! Null expression encountered during expression evaluation; 0 assumed");
  return Int{0};
}

// The nodes from list_start() on belong to the innermost open list; those before it wait for that
// list to become an operand. The object keeps a view, so the text must outlive it, and evaluating
// uses the text up.
class Evaluation {
 public:
  explicit Evaluation(std::string_view expression) : rest_(expression) {}

  Value eval0() {
    if (at_end()) return null_expression();
    while (!at_end()) read();
    while (!open_lists_.empty()) close_list();
    return reduce(nodes_);
  }

 private:
  // Inside parentheses tok::kErased does not end the expression.
  bool at_end() const {
    return rest_.empty() || (open_lists_.empty() && rest_.front() == tok::kErased);
  }
  std::size_t list_start() const { return open_lists_.empty() ? 0 : open_lists_.back(); }

  void read() {
    // Outside C, $LEN gives digits that are not a constant.
    static constexpr PlainTokens kDigits(is_digit);
    if (is_digit(rest_.front())) return add_operand(decimal(kDigits.take(rest_)));

    const Token unit = take_unit(rest_);
    if (unit.is(' ') || unit.is(tok::kTab) || unit.is_string()) return;
    if (unit.is('(')) return open_list();
    // With no list open, a ')' falls through to add_operator(), which finds it in no row of the
    // table and reports an invalid token.
    if (unit.is(')') && !open_lists_.empty()) return close_list();
    if (unit.is_constant()) return add_operand(vfill(unit.contents()));
    if (unit.is_identifier() && unit.name() == id_defined) return nodes_.push_back({&kDefined, {}});
    if (unit.is_identifier()) return add_operand(Unresolved{unit.name()});
    if (unit.kind() == TokenKind::dot_operator) return add_operator(dot_token(Dot{unit.operand()}));
    add_operator(unit.front());
  }

  void open_list() {
    // "()" and a '(' at the very end count as an operand of 0 and open no list.
    if (rest_.empty() || take_if(rest_, ')')) return add_operand(null_expression());
    open_lists_.push_back(nodes_.size());
  }

  void close_list() {
    // The value is copied out before its nodes are dropped, and the start is still needed until
    // pop_back(). In 2*(3+4) the list starts at node 2; its three nodes become 7, which leaves 2 *
    // 7.
    const Value value = reduce(std::span(nodes_).subspan(list_start()));
    nodes_.resize(list_start());
    open_lists_.pop_back();
    add_operand(value);
  }

  void add_operand(const Value& value) { nodes_.push_back({nullptr, value}); }

  void add_operator(char code) {
    const bool at_start = nodes_.size() == list_start();
    const Operator* const last = at_start ? nullptr : nodes_.back().op;
    // A minus is a sign at the start of a list or after another operator, as in 3 - -2; after an
    // operand it is looked up as subtraction.
    if (code == '-' && (at_start || last != nullptr)) return nodes_.push_back({&kNegation, {}});

    const Operator* const op = std::ranges::find(kOperators, code, &Operator::code);
    if (op == std::end(kOperators)) invalid_token(code);
    // Two binary or two unary operators in a row are refused, but a unary one may follow a binary
    // one, as in 1 + ~2. A binary operator at the start of a list is left for eval1() to refuse.
    if (last != nullptr && is_unary(*last) == is_unary(*op))
      abandon(Chain::shown, "! Adjacent operators \"%s %s\" not allowed in expression", last->name,
              op->name);
    nodes_.push_back({op, {}});
  }

  std::string_view rest_;
  std::vector<EVAL_NODE> nodes_;
  std::vector<std::size_t> open_lists_;  // Where the nodes after each unmatched '(' begin.
};

}  // namespace

// Callers test is_number() first, as std::get throws for an identifier.
double as_double(const Value& number) {
  const Int* const integer = std::get_if<Int>(&number);
  return integer != nullptr ? *integer : std::get<double>(number);
}

Value evaluate(std::string_view expression) {
  try {
    return Evaluation(expression).eval0();
  } catch (const Abandoned&) {
    return Unresolved{};
  }
}

// Compares without truncating, so 0.5 is true here although neval() makes it 0. An expression that
// was abandoned draws a second message here.
bool eval(std::string_view expression) {
  const Value value = evaluate(expression);
  if (is_number(value)) return as_double(value) != 0;
  complain(Chain::shown, "! Non-numeric type returned from eval (undefined macro?); assumed FALSE");
  return false;
}

// A double loses its fraction and is limited to the range of the integer: 2.9 gives 2.
std::int32_t neval(std::string_view expression) {
  const Value value = evaluate(expression);
  if (is_number(value)) return truncate(as_double(value));
  complain(Chain::shown, "! Non-numeric type returned from neval (undefined macro?); assumed 0");
  return 0;
}

}  // namespace mavo
