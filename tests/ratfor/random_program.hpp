// Random nested programs, each written twice: in Ratfor, and in C with the same structure.
//
// Both versions step one pseudo-random state and print it as they go, and every condition and every
// switch depends on that state, so any difference in control flow shows in what they print. The
// Ratfor is laid out at random too: statements stand on their construct's line, or on a line with
// others, and go on over lines between any tokens where the reader lets them, so that a macro's
// arguments may begin on the line after its name.

#pragma once

#include <cstdint>
#include <string>

namespace mavo::test {

struct RandomProgram {
  std::string options;      // The dialect, the semicolons, the comments.
  std::string definitions;  // The macros that the Ratfor uses.
  std::string ratfor;       // The unnamed code, and then the sections of its modules.
  std::string c;
};

RandomProgram random_program(std::uint32_t seed);

}  // namespace mavo::test
