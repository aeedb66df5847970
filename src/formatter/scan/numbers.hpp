// Numeric constants, re-encoded so that one TeX macro can set them all.
//
//     0x1F  `1F        1.5e-3   1.5^E-3      2.0f  2.0#0      10U   10#2
//     017   ~17        5Hhello  5%hello      10L   10#1       10UL  10#3
//     0b11  &11        1_dp     1_dp

#pragma once

#include "core/bytes.hpp"
#include "core/input/state.hpp"
#include "formatter/scan/codes.hpp"

namespace mavo {

constexpr char kHexMark = '`';
constexpr char kOctalMark = '~';
constexpr char kBinaryMark = '&';

// Whether a number begins with `c`, which has been taken from the input.
inline bool begins_number(char c) {
  return is_digit(c) || (c == '.' && is_digit(*loc)) || (c == '\\' && is_octal_digit(*loc));
}

// Reads that number into `id_text`. It is a `code::constant` or a `code::stmt_label`.
Code get_number();

}  // namespace mavo
