#include "extractor/scan/numbers.hpp"

#include <algorithm>
#include <string>

#include "core/dot_operators.hpp"
#include "extractor/scan/collector.hpp"

namespace mavo {
namespace {

bool is_binary_digit(char c) { return c == '0' || c == '1'; }

// Steps over "0x" or "0b" and the digits, provided that there is a digit.
bool accept_radix(char letter, bool (*is_radix_digit)(char)) {
  if (loc[0] != '0' || to_lower(loc[1]) != letter || !is_radix_digit(loc[2])) return false;
  loc += 2;
  take_while(is_radix_digit);
  return true;
}

// In 3.EQ.4 the point belongs to the operator.
void accept_fraction() {
  if (!accept(".")) return;
  if (is_fortran_like(params.language) && is_dot()) --loc;
  take_while(is_digit);
}

void accept_exponent(std::string_view letters) {
  if (!is_one_of(to_lower(*loc), letters)) return;
  ++loc;
  if (*loc == '+' || *loc == '-') ++loc;
  take_while(is_digit);
}

// To a C compiler all the letters, digits and points that follow are part of the number, be they
// a suffix, the rest of a hexadecimal fraction or a user's unit.
void accept_suffix(Form form) {
  if (is_c_like(params.language)) {
    while (is_identifier_character(*loc) || *loc == '.') {
      if (form == Form::hexadecimal && to_lower(*loc) == 'p') {
        accept_exponent("p");
      } else {
        ++loc;
      }
    }
  } else if (params.is_90 && *loc == '_') {
    take_while(is_identifier_character);
  }
}

// `loc` is on the H, after the digits that count the characters.
//
// A fixed-form line is blank up to its last column, so there a constant whose count runs past the
// end of its statement is filled up with blanks, and the ';' that the reader put at that end still
// ends the statement. Elsewhere the constant stops at the end of the line.
Lexeme read_hollerith(std::string_view digits) {
  constexpr std::size_t kMostPadding = 72;  // A fixed-form line's columns.
  *loc++ = 'H';
  const std::string_view rest = rest_of_statement();
  const std::size_t most = rest.size() + (fixed_form_Fortran() ? kMostPadding : 0);
  std::size_t count = 0;
  for (const char digit : digits)
    count = std::min(count * 10 + static_cast<std::size_t>(digit - '0'), most);
  const std::size_t present = std::min(count, rest.size());
  loc += present;

  Collector text(digits.size() + 1 + count);
  text.add({digits.data(), loc});
  text.add(std::string(count - present, ' '));
  return text.finish(tok::kConstant);
}

Lexeme finish_number(const char* start, Form form) {
  accept_suffix(form);
  return {.code = tok::kConstant, .text = {start, loc}, .form = form};
}

}  // namespace

bool at_number() {
  if (loc[0] == '.') return is_digit(loc[1]);
  if (loc[0] == '\\') return is_octal_digit(loc[1]) && params.language != Language::verbatim;
  return is_digit(loc[0]);
}

Lexeme read_number() {
  const char* const start = loc;
  if (accept_radix('x', is_hex_digit)) return finish_number(start, Form::hexadecimal);
  if (accept_radix('b', is_binary_digit)) return finish_number(start, Form::binary);
  if (accept("\\")) {
    take_while(is_octal_digit);
    return finish_number(start, Form::octal);
  }

  const std::string_view digits = take_while(is_digit);
  const bool fortran_like = is_fortran_like(params.language);
  if (fortran_like && to_lower(*loc) == 'h') return read_hollerith(digits);
  accept_fraction();
  accept_exponent(fortran_like ? "edq" : "e");

  Lexeme number = finish_number(start, Form::as_written);
  if (*start == '0' && std::ranges::all_of(number.text, is_octal_digit)) number.form = Form::octal;
  return number;
}

}  // namespace mavo
