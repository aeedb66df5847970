/*
 * Pairs loops with their ends by label, keeping the labels of open loops on the stack stmt_num.
 * label_do() numbers a "do" while its line is being built; match_do() then opens or closes loops
 * from the text of the line. An "enddo" becomes a CONTINUE that carries the innermost label.
 */
#include "extractor/write/do_labels.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/bytes.hpp"
#include "core/messages.hpp"
#include "core/options/requests.hpp"
#include "core/statement_labels.hpp"
#include "extractor/write/fortran_columns.hpp"
#include "extractor/write/line_count.hpp"
#include "extractor/write/output_language.hpp"

namespace mavo {
namespace {

constexpr std::string_view kDo = "do ";

// The labels of the open loops, the innermost last.
std::vector<std::string> stmt_num;

std::string_view leading_digits(std::string_view text) {
  return text.substr(0, text.find_first_not_of("0123456789"));
}

std::string_view code_of(std::string_view line) {
  line = line.substr(0, line.find_last_not_of(' ') + 1);
  return line.substr(std::min(kCodeColumn, line.size()));
}

std::string new_label() { return std::to_string(new_statement_label()); }

// Closes the loops that end at the statement with this label.
bool close_loops(std::string_view label) {
  // Loops may share an end: with 10, 20, 20 open, label 20 closes two and leaves 10.
  const std::size_t open = stmt_num.size();
  while (!stmt_num.empty() && stmt_num.back() == label) stmt_num.pop_back();
  return stmt_num.size() < open;
}

void replace_end_do(std::string& line) {
  if (stmt_num.empty()) {
    err0_print(Origin::mavogen, "Too many END DOs");
    line[0] = comment_char();
    return;
  }
  // A label of its own gets a separate CONTINUE first, so jumps to it still arrive. It is a view
  // into the line and must be used before the line is replaced.
  if (const std::string_view own_label = leading_digits(line); !own_label.empty())
    write_line(nsprintf("%-5s CONTINUE", own_label));
  line = nsprintf("%-5s CONTINUE", stmt_num.back());
  stmt_num.pop_back();
}

}  // namespace

void label_do(std::string& line, char next) {
  // The exact length means that "do " is all the code so far; a digit next is a label already
  // given.
  if (line.size() == kCodeColumn + kDo.size() && line.ends_with(kDo) && !is_digit(next))
    line += new_label() + ' ';
}

void match_do(std::string& line) {
  if (close_loops(leading_digits(line))) return;

  if (code_of(line) == "do") line += ' ' + new_label();
  // Read again, since the line may just have grown from "do" to "do 10".
  const std::string_view code = code_of(line);
  if (code.starts_with(kDo)) {
    stmt_num.emplace_back(leading_digits(code.substr(kDo.size())));
  } else if (code == "enddo" || code == "end do") {
    replace_end_do(line);
  }
}

}  // namespace mavo
