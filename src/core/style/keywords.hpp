// The keyword table: which parameter each keyword of the style input sets, and how.

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/style/parameters.hpp"

namespace mavo {

// The kinds of token in the style input. A keyword takes a string, a character or an integer.
enum class STY_TYPE { done, keyword, string, character, integer, long_integer };

struct S_MAP {
  using Parameter =
      std::variant<std::string*, char*, int*, TCAP_LIST*, COLOR*, ColorDefinition*, CODES*>;
  using Setter = void (*)(const Parameter& parameter, std::string_view value);

  std::string keyword;
  Parameter ptr;
  Setter init = nullptr;  // Where storing the value is not all there is to do.
  bool modified = false;  // The style input has used this keyword.

  STY_TYPE type() const;
  // Converts the text of a token, whatever its kind, to the parameter's type.
  void set(std::string_view value);
};

// All rows, in the order of their keywords.
std::span<S_MAP> mavo_map();

// Null when there is no such keyword.
S_MAP* find_sty(std::string_view keyword);

}  // namespace mavo
