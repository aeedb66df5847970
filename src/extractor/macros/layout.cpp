#include "extractor/macros/layout.hpp"

#include "core/language_switch.hpp"
#include "core/params.hpp"
#include "extractor/macros/token_text.hpp"
#include "extractor/tokens.hpp"

namespace mavo {
namespace {

bool is_short_C_comment(Token unit) {
  return is_c_like(params.language) && unit.is_string() && unit.contents().starts_with("//");
}

// Outside C and C++ a kept comment is a string that begins with a newline.
bool is_kept_comment(Token unit) {
  if (!params.keep_comments || !unit.is_string()) return false;
  if (!is_c_like(params.language)) return unit.contents().starts_with(tok::kNewline);
  return is_short_C_comment(unit) || unit.contents().starts_with("/*");
}

std::string_view skip_comments(std::string_view text) {
  while (!text.empty() && is_kept_comment(first_unit(text))) take_unit(text);
  return text;
}

// Steps over what follows a '&' up to the code of the next line. False if the line goes on.
bool skip_continuation(std::string_view& text) {
  if (!skip_comments(text).starts_with(tok::kNewline)) return false;
  do {
    text = skip_comments(text);
  } while (take_if(text, tok::kNewline));
  take_if(text, '&');
  return true;
}

}  // namespace

bool needs_last_newline(std::string_view text) {
  text.remove_suffix(1);
  bool needed = false;
  for (const Token unit : units(text)) {
    if (free_Fortran) {
      needed = unit.is('&') || (needed && is_kept_comment(unit));
    } else {
      needed = is_short_C_comment(unit) || (unit.is('\\') && is_c_like(params.language));
    }
  }
  return needed;
}

std::string without_layout(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const Token unit = take_unit(text);
    const bool continues = free_Fortran && unit.is('&') && skip_continuation(text);
    if (!continues && !is_kept_comment(unit)) result += unit.bytes();
  }
  return result;
}

}  // namespace mavo
