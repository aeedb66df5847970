// Documents whose statements name their own lines, and the lines that the compiler gives them.
//
// Each statement of its own in such a document is a call that names the file and the line where
// the statement begins: `call note(1, 17)` begins on line 17 of the document, and `call note(2, 5)`
// on line 5 of the file that it includes. A statement that is long enough to be broken is `call
// tell(1, 17, ...)`. For gfortran's own judgement both are written `call bad(1,, 17...)`, which it
// rejects at that very place; the names are so chosen that each form is laid out alike.
//
// The marks in the extracted Fortran are `#line N "file"` directives or `*line N "file"` comments.
// Either says that the next line of the output is line N of that file, and the count goes on by
// one for each further line. The checker walks the output in that way, as the compiler does, and
// holds what each statement names against the place where the compiler counts it.

#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "support/harness.hpp"

namespace mavo::test {

// The files of a document, by the numbers that its statements give them.
inline const Words kNamedFiles = {"doc.duv", "part.hduv"};

// How a statement names its place.
enum class Calls {
  accepted,  // `note` and `tell`, which compile.
  rejected,  // `bad`, which gfortran rejects where it stands.
};

struct NamedDocument {
  Files files;            // The document, and the file that it includes.
  std::string options;    // For the command line, besides the language in the document.
  std::string line_char;  // The language's part of the name of its line character parameter.
  Words places;           // Each place that a statement names, as "file:line", sorted.
};

// A call that names line `line` of file `file`: a number, or a macro's parameter. `text`, if any,
// is its last argument.
std::string named_call(Calls calls, int file, std::string_view line, std::string_view text = {});

// The document of a seed, written with either kind of call; both have the same lines.
using NamedDocuments = NamedDocument (*)(std::uint32_t seed, Calls calls);

// Extracts the document of `seed` with `program` and checks that the compiler counts every
// statement at the place that it names: with the marks as directives, which gfortran must also
// compile, and as comments. Without marks nothing else may change. gfortran, given the rejected
// calls, must blame each where the walk counts it.
void expect_statements_at_their_lines(const std::string& program, NamedDocuments documents,
                                      std::uint32_t seed);

// Words for the text of a comment or a string, at least `least` characters of them.
std::string random_words(std::mt19937& random, int least);

// The places sorted, each once.
Words each_once(Words places);

// The number of seeds for a test of generated documents: `fallback`, or what MAVO_LINE_SEEDS asks.
std::uint32_t line_seed_count(std::uint32_t fallback);

}  // namespace mavo::test
