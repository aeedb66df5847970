// The built-in functions that compute. Their results are constants: an integer, or a double with
// fifteen significant digits and always a decimal point.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

#include "core/bytes.hpp"
#include "core/format.hpp"
#include "extractor/macros/buffer.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/macros/eval.hpp"
#include "extractor/macros/handlers.hpp"
#include "extractor/macros/spelling.hpp"
#include "extractor/macros/token_text.hpp"

namespace mavo {
namespace {

constexpr std::int32_t kDefaultPrecision = 15;
// The digit strings of $PI and $E hold 51 digits. With 49 after the point and one before it, the
// 51st is left to decide the rounding.
constexpr std::int32_t kHighestPrecision = 49;

void fin_constant(const Value& number, const char* what) {
  if (const auto* const integer = std::get_if<std::int32_t>(&number))
    return macro_buffer.put_long(*integer, what);

  // The '#' flag keeps the point and the trailing zeros: 2.0 becomes "2.00000000000000", and the
  // loop below stops at "2.0".
  std::string text = nsprintf("%#.15g", as_double(number));
  // With an exponent the last zeros belong to it: trimming "1.00000000000000e+20" would leave e+2.
  if (text.find('e') == std::string::npos) {
    while (text.ends_with('0') && !text.ends_with(".0")) text.pop_back();
  }
  macro_buffer.append_literal(tok::kConstant, text, what);
}

// The number of digits that a call of $$CONST wants after the point.
std::int32_t precision_of(Arguments args) {
  if (args.count() == 2) return kDefaultPrecision;
  chk_args("$$CONST", 3, args);

  const Value value = evaluate(args[2]);
  // A precision out of range is clamped without a message: -3 counts as 0 and 80 as 49. A double
  // or an unresolved value goes on to the warning.
  if (const auto* const precision = std::get_if<std::int32_t>(&value))
    return std::clamp(*precision, 0, kHighestPrecision);
  macro_err(Chain::shown,
            "! Precision argument of $PI or $E must be an integer; default precision of %d assumed",
            kDefaultPrecision);
  return kDefaultPrecision;
}

// The first `count` of `digits`, rounded.
std::string rounded(std::string digits, std::size_t count) {
  // One digit more than asked for is kept to round by, and short input is padded with zeros. Four
  // digits of "314159" start as "31415"; the final 5 sets the carry, and the result is "3142".
  digits.resize(count + 1, '0');
  bool carry = digits.back() > '4';
  digits.pop_back();
  for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
    // A 9 becomes 0 and hands the carry on: "2996" rounded to three digits is "300".
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  return digits;
}

}  // namespace

// What cannot be computed is left for the compiler.
void i_eval_(Arguments args) {
  const Value value = evaluate(args[0]);
  if (is_number(value)) {
    fin_constant(value, "expansion |constant|");
  } else {
    macro_buffer.append(args[0], "Id");
  }
}

void i_const_(Arguments args) {
  std::string digits = str_to_mb(args[1]);
  std::erase_if(digits, [](char c) { return !is_digit(c); });
  // The extra digit is the one before the point: $PI with precision 3 gives "3142" here and
  // "3.142" below.
  std::string text = rounded(digits, static_cast<std::size_t>(precision_of(args)) + 1);
  macro_buffer.append_literal(tok::kConstant, text.insert(1, "."), "math constant");
}

void i_log_(Arguments args) {
  const Value value = evaluate(args[1]);
  if (!is_number(value)) {
    return macro_err(Chain::shown,
                     "! Invalid argument to $LOG or $LOG10 (undefined macro?); expansion aborted");
  }
  const double x = as_double(value);
  // $LOG passes 0 as the first argument, for the natural logarithm, and $LOG10 passes 1.
  fin_constant(leading_digit(args[0]) == '0' ? std::log(x) : std::log10(x), "$$LOG");
}

// The result is a double if any argument is.
void i_min_max_(Arguments args) {
  const bool minimum = leading_digit(args[0]) == '0';
  Value best = Unresolved{};
  bool any_double = false;
  for (const std::string_view argument : args.from(1)) {
    const Value value = evaluate(argument);
    if (!is_number(value)) {
      return macro_err(Chain::shown,
                       "! Invalid argument to $MIN or $MAX (undefined macro?); expansion aborted");
    }
    any_double = any_double || std::holds_alternative<double>(value);
    const double x = as_double(value);
    // The first number replaces the unresolved start value without a comparison. After that the
    // comparison is strict, so the earliest of equal arguments stays.
    if (!is_number(best) || (minimum ? x < as_double(best) : x > as_double(best))) best = value;
  }
  // $MIN(1, 2.5) picks the integer 1 but writes 1.0.
  if (is_number(best)) fin_constant(any_double ? as_double(best) : best, "min_max");
}

}  // namespace mavo
