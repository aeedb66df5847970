// The way from the reduction loop to the rules of the languages.

#pragma once

namespace mavo::grammar {

// Applies the first rule of the current language that matches at the window's position, if any.
void match_production();

}  // namespace mavo::grammar
