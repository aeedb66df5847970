// What pass one learns about the document as a whole.

#pragma once

#include <cstddef>

namespace mavo {

struct DocumentFacts {
  std::size_t num_modules = 0;           // Sections.
  std::size_t num_distinct_modules = 0;  // Named modules that were given code.
  bool breakpoints = false;              // The first section left the macro _BP defined.
  bool has_free_form = false;            // Some language command chose free-form Fortran-90.
};

inline DocumentFacts document;

}  // namespace mavo
