// The tokens made of punctuation: operators, and the openers of comments.
//
// Where a comment begins must be decided just as the extractor decides it, or the document would
// show as commentary what the compiler gets as code.

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "formatter/scan/codes.hpp"

namespace mavo {

struct CommentOpener {
  std::size_t length;
  bool is_long;
};

// The comment, if any, that opens at the start of `text` in the current language.
std::optional<CommentOpener> comment_opener(std::string_view text);

// Reads the longest token that begins with `c`, which has been taken from the input. That may be
// just the character.
Code get_punctuation(char c);

}  // namespace mavo
