// The messages of the macro processor. They are warnings: each goes to the console and, as a
// comment, into the code, and the expansion goes on.
//
// A message says where the run stands: in the input during pass one, and in the output, with the
// nearest line of the document, during pass two.

#pragma once

#include <string_view>

#include "core/format.hpp"

namespace mavo {

// Whether a message goes on to name the macros that are being expanded.
enum class Chain { hidden, shown };

// Reports a finished text, or one that is yet to be formatted.
void report_macro_problem(Chain chain, std::string_view message);

template <class... Values>
void macro_err(Chain chain, Format format, const Values&... values) {
  report_macro_problem(chain, nsprintf(format, values...));
}

}  // namespace mavo
