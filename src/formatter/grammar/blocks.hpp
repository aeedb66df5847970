// The blocks of Fortran: DO loops and block IFs.
//
// The grammar does not nest them. The statement that opens a block ends in an INDENT and the one
// that closes it begins with an OUTDENT, so a block may begin in one section and end in another.
// Blocks are numbered through the whole document, for a note at their start and their end.

#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "formatter/tokens.hpp"

namespace mavo::grammar {

class Blocks {
 public:
  // Opens a block and returns its number.
  int open();

  // Closes the innermost block, if there is one, and returns its number.
  int close();

  // The number of the innermost block.
  int innermost() const;

  // Notes the label at which the loop that is about to be opened ends.
  void expect_label(Text label) { label_text_[indent_level_] = label; }

  // Whether the innermost block is a loop that ends at this label.
  bool ends_at(Text label) const;

  // Labels are texts, and do not outlast the translation that made them.
  void forget_labels() { label_text_.clear(); }

 private:
  std::size_t indent_level_ = 0;
  int max_loop_num_ = 0;
  std::vector<int> loop_num_ = {0};         // The block opened last at each level.
  std::map<std::size_t, Text> label_text_;  // The label expected last at each level.
};

inline Blocks blocks;

// Appends the note with a block's number, if the current language wants such notes.
void app_loop_num(int number);

}  // namespace mavo::grammar
