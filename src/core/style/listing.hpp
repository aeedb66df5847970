// Option "-Z": the listings of the style parameters.

#pragma once

#include <string_view>

namespace mavo {

enum class StyleListing {
  defaults,  // Every keyword; to be printed before the style input is read.
  modified,  // Those that the style input used.
};

// Lists the keywords that begin with `prefix`, with their values.
void see_style(std::string_view prefix, StyleListing listing);

}  // namespace mavo
