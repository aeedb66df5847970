// The two forms in which the words of a language are written down.

#pragma once

#include <string_view>

#include "core/categories.hpp"

namespace mavo {

// Words that are all treated alike, separated by white space.
using WordList = std::string_view;

// A word with the category by which the formatter's grammar knows it.
struct ReservedWord {
  std::string_view word;
  Category category;
};

}  // namespace mavo
