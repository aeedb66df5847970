// What each option letter does.

#pragma once

#include <string>
#include <string_view>

namespace mavo {

// Carries out one word that begins with a hyphen. Option "-p" adds its line to `style_lines`.
void obey_option(std::string_view word, std::string& style_lines);

}  // namespace mavo
