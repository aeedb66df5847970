// A name has three spellings: the author's, the one in the output, which option "-t" may have
// shortened, and the one in messages.

#pragma once

#include <string>
#include <string_view>

#include "core/names.hpp"

namespace mavo {

// Null for a name that has not been truncated.
inline constinit PerName<const std::string*> truncated_spelling;

// The name as the author typed it.
std::string full_spelling(NameNumber name);

// The name in the output.
inline std::string_view output_spelling(NameNumber name) {
  const std::string* const truncated = truncated_spelling[name];
  return truncated != nullptr ? *truncated : name_dir[name].text;
}

// The name for a message: the start of its full spelling, or "???" if there is no such name.
std::string name_of(NameNumber name);

}  // namespace mavo
