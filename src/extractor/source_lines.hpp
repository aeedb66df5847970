// Where tokens came from in the document.
//
// A token text carries no line numbers of its own: readers of tokens (the macro processor looking
// for arguments, the translator looking ahead, the writer's joins) would trip on them. Beside a
// text stands instead a list of notes, one for each line that holds tokens: the offset of the
// line's first token, and the line and file it was read from. The line of any token is that of the
// last note at or before it. Pass one notes the lines of the document's code; a saved or expanded
// text that pass two writes later takes along the notes of what it came from.

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "core/names.hpp"

namespace mavo {

// A line of one of the document's files; line 0 where none is known.
struct SourceLine {
  std::uint32_t line = 0;
  NameNumber file = 0;

  bool known() const { return line != 0; }
  bool operator==(const SourceLine&) const = default;
};

class LineNotes {
 public:
  // The tokens from `offset` on stand on `place`, until a later note. Offsets only grow; a second
  // note at the same offset replaces the first, since no token stands on the line before it.
  void note(std::size_t offset, SourceLine place) {
    if (!notes_.empty() && notes_.back().place == place) return;
    if (!notes_.empty() && notes_.back().offset == offset) {
      notes_.back().place = place;
    } else {
      notes_.push_back({static_cast<std::uint32_t>(offset), place});
    }
  }

  // Where the byte at `offset` stands; nowhere before the first note.
  SourceLine at(std::size_t offset) const {
    const auto after = std::ranges::upper_bound(notes_, offset, {}, &Note::offset);
    return after == notes_.begin() ? SourceLine{} : std::prev(after)->place;
  }

  // Appends the notes of `other`, whose bytes follow at `offset`.
  void append(const LineNotes& other, std::size_t offset) {
    for (const Note& later : other.notes_) note(offset + later.offset, later.place);
  }

  // Forgets the notes of the bytes from `offset` on.
  void truncate(std::size_t offset) {
    while (!notes_.empty() && notes_.back().offset >= offset) notes_.pop_back();
  }

  void clear() { notes_.clear(); }

 private:
  struct Note {
    std::uint32_t offset;
    SourceLine place;
  };
  std::vector<Note> notes_;
};

}  // namespace mavo
