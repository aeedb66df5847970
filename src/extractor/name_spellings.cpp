#include "extractor/name_spellings.hpp"

#include <algorithm>
#include <cstddef>

#include "extractor/pass_one.hpp"
#include "extractor/tokens.hpp"

namespace mavo {
namespace {

constexpr std::size_t kLongestShownName = 31;

}  // namespace

std::string full_spelling(NameNumber name) {
  std::string spelling(name_dir[name].text);
  std::ranges::replace(spelling, tok::kTypedSemicolon, ';');
  return spelling;
}

// A breakpoint call puts the name in a string, where a backslash would begin an escape.
std::string name_of(NameNumber name) {
  if (name >= name_dir.size()) return "???";
  std::string shown = full_spelling(name).substr(0, kLongestShownName);
  if (document.breakpoints) std::ranges::replace(shown, '\\', '/');
  return shown;
}

}  // namespace mavo
