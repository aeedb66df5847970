// Statements that check, as the program runs, the line that the compiler gives them.
//
// A document of these tests writes "NOTE" for a statement of its own. It becomes a call that hands
// `note` two lines: the one that the compiler counts (`__LINE__`), and the one of the document
// where the statement stands. Inside an expression, "SEEN" does the same through the integer
// function `iseen`, which returns 1. What the program prints is thus checked against the document
// alone, and so are marks written as comments, which the compiler never reads.

#pragma once

#include <algorithm>
#include <regex>
#include <string>
#include <string_view>

#include "support/harness.hpp"

namespace mavo::test {

// The document with each "NOTE" made a call of `note`.
inline std::string with_notes(std::string_view document) {
  std::string result;
  unsigned line = 1;
  for (std::size_t at = 0; at < document.size();) {
    if (document.substr(at).starts_with("NOTE")) {
      result += "call note(__LINE__, " + std::to_string(line) + ")";
      at += 4;
      continue;
    }
    if (document.substr(at).starts_with("SEEN")) {
      result += "iseen(__LINE__, " + std::to_string(line) + ")";
      at += 4;
      continue;
    }
    line += document[at] == '\n';
    result += document[at++];
  }
  return result;
}

inline Words sorted(Words words) {
  std::ranges::sort(words);
  return words;
}

// "L/L" for the line L of each note in the document: what holds.
inline Words noted_lines(std::string_view document) {
  Words lines;
  unsigned line = 1;
  for (std::size_t at = 0; at < document.size(); ++at) {
    if (document.substr(at).starts_with("NOTE") || document.substr(at).starts_with("SEEN"))
      lines.push_back(std::to_string(line) + '/' + std::to_string(line));
    line += document[at] == '\n';
  }
  return sorted(lines);
}

// What a program printed whose `note` prints its two lines, as "document/compiler", once for each
// note however often it ran.
inline Words notes_printed(std::string_view console) {
  const Words words = split_words(console);
  Words notes;
  for (std::size_t i = 0; i + 1 < words.size(); i += 2)
    notes.push_back(words[i] + '/' + words[i + 1]);
  notes = sorted(notes);
  notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
  return notes;
}

// For each note in Fortran whose line marks are comments, such as `*line 12 "doc.duv"`: the
// document's line and the line that the marks before it name, as "document/named".
inline Words notes_named_by_comments(std::string_view fortran) {
  static const std::regex kMark(R"(^[*Cc!]line (\d+) ")");
  static const std::regex kNote(R"((?:note|iseen)\(__LINE__, *(\d+)\))");
  Words notes;
  long named = 0;
  for (const std::string& line : split_lines(fortran)) {
    std::smatch match;
    if (std::regex_search(line, match, kMark)) {
      named = std::stol(match[1]);
      continue;
    }
    // A comment line, such as one that echoes a Ratfor construct, may quote a note.
    const bool is_comment =
        !line.empty() && std::string_view("Cc*!").find(line[0]) != std::string_view::npos;
    if (!is_comment && std::regex_search(line, match, kNote))
      notes.push_back(match[1].str() + '/' + std::to_string(named));
    ++named;
  }
  return sorted(notes);
}

// Extracts the document with `program` twice. With line marks as directives (`line_char` names
// the language's parameter), the program must compile, and each note see its own line; with the
// marks as comments, they must name the same lines. `included` are files that the document
// includes, without notes of their own.
inline void expect_notes_hold(const std::string& program, std::string_view document,
                              const std::string& line_char, const Words& options = {},
                              Files included = {}) {
  const Words wanted = noted_lines(document);
  ASSERT_FALSE(wanted.empty());
  included["doc.duv"] = with_notes(document);
  const Scratch folder(included);
  folder.output_of(Words{program, "doc", "-=out.f", "-pline_char_" + line_char + "='#'"} + options);
  folder.output_of({"gfortran", "-cpp", "-ffixed-form", "out.f", "-o", "program"});
  EXPECT_EQ(notes_printed(folder.output_of({"./program"})), wanted) << folder.read("out.f");
  folder.output_of(Words{program, "doc", "-=out.f"} + options);
  EXPECT_EQ(notes_named_by_comments(folder.read("out.f")), wanted) << folder.read("out.f");
}

}  // namespace mavo::test
