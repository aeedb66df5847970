// Writing Fortran. Everything goes through the extractor's token writer and line formatter, so it
// is spelled and laid out just like Fortran that the author wrote.
//
// A statement is given as the list of its pieces:
//
//     put_labelled(top, id_IF, '(', condition, ')', id_THEN);

#pragma once

#include <span>
#include <string_view>

#include "core/names.hpp"
#include "core/reserved.hpp"
#include "core/scoped.hpp"
#include "extractor/tokens.hpp"
#include "extractor/write/output_state.hpp"
#include "extractor/write/statement_lines.hpp"
#include "ratfor/constructs.hpp"
#include "ratfor/saving.hpp"

namespace mavo::ratfor {

// Enters words that the translator writes of its own accord, and spares them from truncation.
void ini_output_words(std::span<const OutputToken> words);

// Writes the token that was just peeked at, and returns what the token writer made of it. A
// keyword is written with its whole construct, and a '{' with its block.
Written write_next(Token token);

// Whether such tokens have begun a statement that nothing has ended.
bool in_statement();

// Ends that statement, if there is one, since the '}' around it has come.
void end_last_statement();

// A word (nothing for 0), a one-byte token, a label, or a saved text, whose macros and constructs
// are expanded now.
void put_piece(NameNumber word);
void put_piece(char token);
void put_piece(Label label);
void put_piece(std::string_view saved_text);
void put_piece(const PlacedText& saved_text);

template <class... Pieces>
void put(const Pieces&... pieces) {
  (put_piece(pieces), ...);
}

template <class... Pieces>
void put_line(const Pieces&... pieces) {
  put(pieces..., '\n');
}

// While one of these lasts, the statements written are the translator's own, which hold none of
// the author's code: only the statements that do are put at their lines of the document.
struct [[nodiscard]] OwnStatements {
  Scoped<bool> own{writing_own_statements, true};
};

template <class... Pieces>
void put_own_line(const Pieces&... pieces) {
  const OwnStatements own;
  put_line(pieces...);
}

// Puts a label, unless it is none, into the label columns of the statement that follows.
void begin_labelled(Label label);

// "name:", if the innermost construct has a name.
void put_construct_name();

template <class... Pieces>
void put_labelled(Label label, const Pieces&... pieces) {
  begin_labelled(label);
  put_line(pieces...);
}

template <class... Pieces>
void put_own_labelled(Label label, const Pieces&... pieces) {
  const OwnStatements own;
  put_labelled(label, pieces...);
}

// Where the keyword of a construct stands, which is about to be translated. Its head is read whole
// before the statement that begins with it is written: that statement stands there too.
SourceLine keyword_line();

// While one of these lasts, the statements begun stand at `keyword`.
struct [[nodiscard]] AtKeyword {
  explicit AtKeyword(SourceLine keyword) : at(head_line, keyword) {}
  Scoped<SourceLine> at;
};

// Writes the statement that begins a construct: plain, with `label`, or with the construct's name
// if it has one.
template <class... Pieces>
void put_head(SourceLine keyword, const Pieces&... pieces) {
  const AtKeyword at(keyword);
  put_line(pieces...);
}
template <class... Pieces>
void put_labelled_head(SourceLine keyword, Label label, const Pieces&... pieces) {
  const AtKeyword at(keyword);
  put_labelled(label, pieces...);
}
template <class... Pieces>
void put_named_head(SourceLine keyword, const Pieces&... pieces) {
  const AtKeyword at(keyword);
  put_construct_name();
  put_line(pieces...);
}

// A CONTINUE for the target to label, if anything jumps there.
void put_target(const Target& target);

// While these last, lines are one level further in, or out.
struct [[nodiscard]] Indented {
  Indented();
  Indented(const Indented&) = delete;
  ~Indented();
};
struct [[nodiscard]] Outdented {
  Outdented();
  Outdented(const Outdented&) = delete;
  ~Outdented();
};

}  // namespace mavo::ratfor
