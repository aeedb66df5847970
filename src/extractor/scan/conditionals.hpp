// The document's own preprocessor: "@#if" and its kin, decided while the document is read.
//
// A branch that is not taken is skipped like TeX text and leaves no trace. A conditional must end
// in the part of the section in which it began.

#pragma once

#include <vector>

namespace mavo {

// The conditionals that are open in one part of a section.
class Conditionals {
 public:
  // Carries out a command from "@#ifdef" to "@#undef", and goes to where reading resumes. False
  // when the section ended inside a branch that was being skipped.
  bool obey(char command);

  // To be called at the end of the part.
  void check_closed() const;

 private:
  bool begin(bool condition);
  bool end_branch(char command);
  void end();
  void out_of_order(const char* word) const;

  // For each conditional whose branch is being read, whether that is its "@#else".
  std::vector<bool> found_else_;
};

// Carries out "@#undef", whose name comes next.
void scan_undef();

}  // namespace mavo
