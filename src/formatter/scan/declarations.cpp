#include "formatter/scan/declarations.hpp"

#include <string_view>

#include "core/names.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/state.hpp"

namespace mavo {
namespace {

// Ratfor's braces end statements too, and the closing bar ends code between bars, whatever
// statement that was in.
bool ends_statement(Code token) {
  switch (token) {
    case ';':
    case code::typed_semi:
    case code::end_format_stmt:
    case code::pseudo_semi:
    case '{':
    case '}':
    case '|': return true;
    default: return ends_code(token);
  }
}

// An '&' that joins two lines, and a comment after it, leave the statement as it was.
bool passes_over(Code token) { return token == '&' || token == code::begin_comment; }

bool is_type_word(std::string_view word) {
  const NAME_ENTRY* const name = find_name(word);
  if (name == nullptr || !name->reserved_langs.contains(params.language)) return false;
  const cat::Category category = name->cat[params.lan_no];
  return category == cat::int_like || category == cat::struct_like;
}

bool opens_declaration(Code token) {
  return token == code::identifier && in_fortran_like() && is_type_word(id_text);
}

}  // namespace

void TypeDeclaration::note(Code token, bool begins_line) {
  if (passes_over(token)) return;
  if (ends_statement(token)) {
    *this = TypeDeclaration();
  } else if (at_start_ || begins_line) {
    *this = TypeDeclaration();
    at_start_ = false;
    if (opens_declaration(token)) state_ = State::head;
  } else if (state_ == State::other) {
    return;
  } else if (token == '(' || token == '[' || token == code::left_array) {
    ++depth_;
  } else if (token == ')' || token == ']' || token == code::right_array) {
    if (depth_ > 0) --depth_;
  } else if (depth_ == 0) {
    if (token == code::colon_colon && state_ == State::head) state_ = State::list;
    name_due_ = state_ == State::list && (token == code::colon_colon || token == ',');
  }
}

}  // namespace mavo
