#include "formatter/scan/free_form.hpp"

#include <algorithm>
#include <string_view>

#include "core/control_codes.hpp"
#include "core/language_switch.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/punctuation.hpp"
#include "formatter/scan/state.hpp"

namespace mavo {
namespace {

// Comments, index entries and hints on layout are no part of a statement.
bool is_code(Code token) {
  switch (token) {
    case ' ':
    case code::ignore:
    case code::begin_comment:
    case code::begin_language:
    case code::begin_meta:
    case code::end_meta:
    case code::toggle_output:
    case code::new_output_file:
    case code::xref_roman:
    case code::xref_wildcard:
    case code::xref_typewriter:
    case code::TeX_string:
    case code::join:
    case code::thin_space:
    case code::math_break:
    case code::line_break:
    case code::big_line_break:
    case code::no_line_break: return false;
    default: return true;
  }
}

// Whether a line that ends with `token` needs no ';'. An equals sign ends only the heading of a
// module, and a colon only a label or a case.
bool closes_statement(Code token) {
  switch (token) {
    case ';':
    case ':':
    case '=':
    case code::pseudo_semi:
    case code::pseudo_colon:
    case code::end_format_stmt:
    case code::eq_eq:
    case code::compound_assignment: return true;
    case code::module_name: return false;
    default: return ends_code(token);
  }
}

// Whether `text` holds nothing but blanks, comments and forced line breaks.
bool is_trailer(std::string_view text) {
  while (true) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.empty()) return true;

    const bool is_command = text.front() == '@' && text.size() > 1;
    if (const auto opener = comment_opener(is_command ? text.substr(1) : text);
        opener && (!is_command || text[1] == '/')) {
      if (!opener->is_long) return true;
      const std::size_t end = text.find("*/", opener->length + (is_command ? 1 : 0));
      if (end == std::string_view::npos) return false;
      text.remove_prefix(end + 2);
    } else if (is_command && ccode[text[1]] == code::line_break) {
      text.remove_prefix(2);
    } else {
      return false;
    }
  }
}

}  // namespace

void FreeFormStatement::note(Code token) {
  if (!free_Fortran) {
    state_ = State::closed;
  } else if (token == '&') {
    state_ = State::continued;
  } else if (closes_statement(token)) {
    state_ = State::closed;
    if (token == code::pseudo_semi) params.in_format = false;
  } else if (is_code(token)) {
    state_ = State::open;
  }
}

bool FreeFormStatement::only_trailer_follows() {
  return the_part == SectionPart::code && is_trailer(rest_of_line());
}

}  // namespace mavo
