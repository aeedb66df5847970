// What all line readers share: the line buffers, the physical line, and the place of an automatic
// semicolon.

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/input/state.hpp"

namespace mavo {

// Starts `input` on a file that has just been opened, with an empty line.
void start_reading(INPUT_PRMS& input, std::unique_ptr<platform::FileReader> file);

// The next line of the file as it stands there, valid until the next read; nothing at its end.
std::optional<std::string_view> read_physical_line(INPUT_PRMS& input);

// The line held back by the fixed-form reader, or else the next one without its trailing blanks.
std::optional<std::string_view> take_line(INPUT_PRMS& input);

bool fits_line_buffer(std::size_t length);
[[noreturn]] void line_too_long();

// Makes `text` the line of `input`, with a blank at its limit.
void set_line(INPUT_PRMS& input, std::string_view text);

std::string_view without_trailing_blanks(std::string_view text);

// Whether a line is "@", or begins "@ " or "@*".
bool begins_section(std::string_view line);

// Whether `code`, the start of a statement, stops inside the parentheses of a FORMAT. There "//"
// ends two records and begins no comment.
bool stops_inside_format(std::string_view code);

// Turns the comment whose text runs from `start` to the end of `line` into a long one, but for its
// opener: the text can no longer close it, and a closer follows.
void close_as_long_comment(std::string& line, std::size_t start);

// Ends the statement before the comment whose opener stands at `opener`, and replaces the opener
// by the one-byte `marker`.
void end_statement_before_comment(std::string& line, std::size_t opener, char marker);

}  // namespace mavo
