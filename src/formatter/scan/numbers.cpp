#include "formatter/scan/numbers.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "core/dot_operators.hpp"
#include "core/params.hpp"
#include "core/scoped.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/state.hpp"

namespace mavo {
namespace {

constexpr char kExponentMark = '^';
constexpr char kHollerithMark = '%';

// The re-encoded number. It is never much longer than the line that it came from.
std::string text;

bool is_binary_digit(char c) { return c == '0' || c == '1'; }

bool exponent_at(const char* p) {
  if (!is_one_of(*p, in_fortran_like() ? "eEdDqQ" : "eE")) return false;
  return is_digit(p[is_one_of(p[1], "+-") ? 2 : 1]);
}

bool hollerith_at(const char* p) { return in_fortran_like() && to_upper(*p) == 'H'; }

// Whether the '.' at `point` belongs to an operator, as in "1.eq.n".
bool dot_operator_at(char* point) {
  const Scoped look_ahead(loc, point + 1);
  return in_fortran_like() && is_dot();
}

// A leading zero makes an integer octal, but not 09 or 01.5.
bool octal_follows_zero() {
  char* end = loc + 1;
  while (is_octal_digit(*end)) ++end;
  if (end == loc + 1 || is_digit(*end) || exponent_at(end) || hollerith_at(end)) return false;
  return *end != '.' || dot_operator_at(end);
}

bool take_digits(std::size_t prefix, char mark, bool (*is_radix_digit)(char)) {
  if (!is_radix_digit(loc[prefix])) return false;
  loc += prefix;
  text += mark;
  text += take_while(is_radix_digit);
  return true;
}

bool take_radix_number() {
  if (*loc == '\\') return take_digits(1, kOctalMark, is_octal_digit);
  if (*loc != '0') return false;
  switch (to_lower(loc[1])) {
    case 'x': return take_digits(2, kHexMark, is_hex_digit);
    case 'b': return take_digits(2, kBinaryMark, is_binary_digit);
    default: return octal_follows_zero() && take_digits(1, kOctalMark, is_octal_digit);
  }
}

// A count that runs past the end of the statement takes what there is, and the page shows what the
// author wrote.
void take_hollerith() {
  ++loc;
  std::size_t count = std::string_view::npos;
  std::from_chars(text.data(), text.data() + text.size(), count);
  const std::string_view characters = rest_of_statement().substr(0, count);
  loc += characters.size();
  text += kHollerithMark;
  text += characters;
}

// Returns whether a suffix may follow.
bool take_decimal_number() {
  text += take_while([](char c) { return is_digit(c) || c == '.'; });
  if (text.back() == '.' && dot_operator_at(loc - 1)) {
    text.pop_back();
    --loc;
    return false;
  }
  if (hollerith_at(loc)) {
    take_hollerith();
    return false;
  }
  if (params.in_format) return false;  // The "e12" of "3e12.4" is no exponent.
  if (exponent_at(loc)) {
    text += kExponentMark;
    text += to_upper(*loc++);
    if (take_one_of("+-")) text += loc[-1];
    text += take_while(is_digit);
  }
  return true;
}

void take_suffix() {
  if (!is_c_like(params.language)) {
    if (params.is_90 && *loc == '_') text += take_while(is_identifier_char);
  } else if (take_one_of("Ff")) {
    text += "#0";
  } else if (take_one_of("Ll")) {
    text += take_one_of("Uu") ? "#3" : "#1";
  } else if (take_one_of("Uu")) {
    text += take_one_of("Ll") ? "#3" : "#2";
  }
}

bool is_label() {
  if (!parse_params.at_beginning || text.back() == '.') return false;
  if (is_fortran(params.language)) return !cur0_prms->continued;
  return is_ratfor(params.language) && *loc == ':';
}

}  // namespace

Code get_number() {
  --loc;
  text.clear();
  const bool is_plain = take_radix_number() || take_decimal_number();
  if (is_plain) take_suffix();
  id_text = text;
  return is_plain && is_label() ? code::stmt_label : code::constant;
}

}  // namespace mavo
