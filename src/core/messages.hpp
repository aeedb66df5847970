// Messages, and the end of the run.
//
// A message names who found the problem and shows the input line, split where the reading stood.
// The worst event so far decides the verdict and the exit status, and every run ends in `wrap_up`.

#pragma once

#include <cstddef>
#include <string_view>

#include "core/bytes.hpp"
#include "core/format.hpp"

namespace mavo {

enum class Origin { none, common, mavogen, mavodoc, ratfor, macros, style };

enum class Severity { spotless, warning, error, fatal };

// Records an event that its finder has printed itself. The history never improves.
void raise_history(Severity severity);

// A message has been printed since the last progress mark.
inline bool err_happened = false;

// Reports an error with its place. `end_sentence` adds the full stop, which `err0_print` leaves to
// a text that ends its sentence itself. A few messages in this layout count only as warnings.
void report_error(Origin origin, std::string_view text, bool end_sentence,
                  Severity severity = Severity::error);
// Prints a warning as it stands: no origin, no place, no line end of its own.
void report_warning(std::string_view text);

template <class... Values>
void err0_print(Origin origin, Format format, const Values&... values) {
  const std::string_view text = format.text();
  report_error(origin, nsprintf(format, values...),
               !text.empty() && !is_one_of(text.back(), "?!."));
}

template <class... Values>
void warn(Format format, const Values&... values) {
  report_warning(nsprintf(format, values...));
}

// How much of an overlong string its message shows.
inline constexpr std::size_t kExcerpt = 25;

// With beeps on, rings `count` - 1 times and returns the bell for the caller to print; otherwise
// returns '!'.
char beep(int count);

// The ways to stop the run. No text given to them is a format.
[[noreturn]] void fatal(Origin origin, std::string_view text, std::string_view more = {});
// An internal inconsistency.
[[noreturn]] void confusion(std::string_view where, std::string_view what);
// A full table of `what`, enlarged by row `abbrev` of the memory table, or, once the row is at its
// largest, helped as the row says; or, without a row, a text too long for its buffer.
[[noreturn]] void overflow(std::string_view what, std::string_view abbrev = {});
// A full table whose numbers stop at the largest count of row `abbrev`, whatever count the row has
// been given: what helps is then what helps at that count.
[[noreturn]] void overflow_at_maximum(std::string_view what, std::string_view abbrev);
// A style parameter that is too small for this document.
[[noreturn]] void new_sprm(std::string_view key, int value);
// A failed write.
[[noreturn]] void out_error(std::string_view file_name);

// Closes the output files, removes the temporary ones, prints the verdict and exits.
[[noreturn]] void wrap_up();

}  // namespace mavo
