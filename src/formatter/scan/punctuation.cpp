/*
 * Turns punctuation into tokens once the first character has been taken. Comment openers are tried
 * first, then the rows of an operator table that two bit masks, indexed by the first and second
 * characters, leave as candidates. A row must also suit the current language and statement, which
 * `params` holds. When none fits, the character is returned as its own code. What a code cannot
 * tell goes out through `long_comment` and `assignment_token`.
 */
#include "formatter/scan/punctuation.hpp"

#include <array>
#include <bit>
#include <cstdint>

#include "core/language_switch.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/scan/state.hpp"

namespace mavo {
namespace {

bool anywhere() { return true; }
bool outside_fortran() { return !in_fortran_like(); }
bool outside_c() { return !is_c_like(params.language); }
// In a Fortran FORMAT statement this keeps slashes and parentheses apart: "(//" reads as '(', '/'
// and '/'.
bool outside_format() { return !params.in_format; }
bool in_fortran_expression() { return in_fortran_like() && outside_format(); }
// In "(/* ...", the slash belongs to the comment.
bool opens_array() { return outside_format() && !comment_opener(rest_of_line()); }

// The table is constant but `params` changes as input is read, so a row holds a function to ask at
// each match. `assignment` counts only with `code::compound_assignment`.
struct Operator {
  std::string_view spelling;
  Code code;
  bool (*applies)() = anywhere;
  Assignment assignment{};
};

constexpr Operator assigning(std::string_view spelling, Assignment assignment,
                             bool (*applies)() = anywhere) {
  return {spelling, code::compound_assignment, applies, assignment};
}

// The first row that fits wins.
constexpr Operator kOperators[] = {
    {"->", code::minus_gt},
    {"==", code::eq_eq},
    {"++", code::plus_plus},
    {"--", code::minus_minus},
    {"!=", code::not_equal},
    {"<>", code::not_equal, outside_c},
    {"<=", code::lt_eq},
    {">=", code::gt_eq},
    {"=>", code::eq_gt},
    {"::", code::colon_colon},
    {"&&", code::and_and},
    assigning("|||", Assignment::triple_bar),
    {"||", code::or_or},
    assigning(">>=", Assignment::shift_right),
    {">>", code::gt_gt},
    assigning("<<=", Assignment::shift_left),
    {"<<", code::lt_lt},
    {"**", code::star_star, in_fortran_like},
    {"^^", code::star_star},
    {"^", code::star_star, in_fortran_like},
    assigning("+=", Assignment::plus),
    assigning("-=", Assignment::minus),
    assigning("*=", Assignment::star),
    assigning("/=", Assignment::slash),
    assigning("%=", Assignment::mod),
    assigning("^=", Assignment::caret),
    assigning("&=", Assignment::ampersand),
    assigning("|=", Assignment::bar, outside_fortran),
    {"//", code::slash_slash, outside_format},
    {"\\/", code::slash_slash, in_fortran_expression},
    {"(/", code::left_array, opens_array},
    {"/)", code::right_array, outside_format},
    {"...", code::ellipsis},
    {"##", code::paste},
    {"#!", code::dont_expand},
    {"#:", code::auto_label},
    {"#.", code::all_variable_args},
    {"#<", code::macro_module_name},
};

// For each character, the rows that allow it at `place`, one bit to a row.
constexpr auto rows_allowing(std::size_t place) {
  // Each row needs a bit of its own in a 64-bit mask.
  static_assert(std::size(kOperators) <= 64);
  std::array<std::uint64_t, 256> rows{};
  for (std::size_t row = 0; row < std::size(kOperators); ++row) {
    const std::string_view spelling = kOperators[row].spelling;
    for (std::size_t c = 0; c < rows.size(); ++c) {
      // A spelling too short to reach `place` allows every character there. Otherwise "^" would
      // drop out of the second table and never match.
      if (place >= spelling.size() || spelling[place] == c) rows[c] |= std::uint64_t{1} << row;
    }
  }
  return rows;
}
constexpr auto kRowsByFirst = rows_allowing(0);
constexpr auto kRowsBySecond = rows_allowing(1);

bool slashes_open_comment() {
  if (in_fortran_like()) return params.slash_cmnts[params.lan_no] && outside_format();
  return params.language != Language::verbatim;
}

std::optional<CommentOpener> bang_comment(std::string_view text) {
  // Returning nothing leaves the '!' to the operators. "!!" needs no flag, but a single '!' does;
  // where `bang_cmnts` is set, even "!=" opens a comment.
  if (!in_fortran_like() || (params.in_format && !free_Fortran)) return std::nullopt;
  if (text.starts_with("!!")) return CommentOpener{2, false};
  if (params.bang_cmnts[params.lan_no]) return CommentOpener{1, false};
  return std::nullopt;
}

}  // namespace

std::optional<CommentOpener> comment_opener(std::string_view text) {
  if (text.starts_with("/*")) return CommentOpener{2, true};
  if (text.starts_with("//") && slashes_open_comment()) return CommentOpener{2, false};
  if (text.starts_with(kLongComment)) return CommentOpener{1, true};
  if (text.starts_with(kShortComment)) return CommentOpener{1, false};
  if (text.starts_with('!')) return bang_comment(text);
  return std::nullopt;
}

Code get_punctuation(char c) {
  const std::string_view text(loc - 1, limit());
  // This must come before the table, which has a row for "//" too.
  if (const auto opener = comment_opener(text)) {
    // `c` itself is already behind `loc`, hence the 1 less, here and for operators.
    loc += opener->length - 1;
    long_comment = opener->is_long;
    return code::begin_comment;
  }
  // The lowest bit is the earliest row, so candidates come up in table order. For ">>5" the masks
  // leave ">>=" and ">>"; the first fails on its third character, the second matches, and `loc`
  // moves on by 1 to the '5'.
  for (std::uint64_t rows = kRowsByFirst[c] & kRowsBySecond[*loc]; rows != 0; rows &= rows - 1) {
    const Operator& row = kOperators[std::countr_zero(rows)];
    if (!text.starts_with(row.spelling) || !row.applies()) continue;
    loc += row.spelling.size() - 1;
    if (row.code == code::compound_assignment) assignment_token = row.assignment;
    return row.code;
  }
  // The quote of #' or #" opens no string. The second pass takes it when it sets the operator.
  if (c == '#' && phase == 1) take_one_of("'\"");
  return c;
}

}  // namespace mavo
