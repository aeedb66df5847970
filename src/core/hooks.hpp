// What each program supplies to the core. The linker binds them.

#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "core/categories.hpp"
#include "core/languages.hpp"

namespace mavo {

struct NAME_ENTRY;

// Whether a record that has the right text also serves a request for `category`.
bool names_match(const NAME_ENTRY& name, cat::Category category);

// A new identifier; called in the formatter only.
void ini_p(NAME_ENTRY& name, cat::Category category);

// A new module name, which already has its text, its language and its `mod_info`.
void ini_node(NAME_ENTRY& name);

// A language's reserved words have just been entered.
void ini_tokens(Language language);

// Called before the options are read, and so before any table has its size.
void predefine_macros();

// An output file's name has been composed. Returns a copy that lasts for the rest of the run.
std::string_view was_opened(std::string_view name);

// The document is open and the TeX file has its name; called in the formatter only.
void open_tex_file();

// The run is about to end.
void cls_files();

// Once the document has been read, a message names the place that the program is working on, if
// it knows one: the line of the document, and the name of its file.
struct DocumentPlace {
  unsigned line;
  std::string_view file;
};
std::optional<DocumentPlace> place_in_document();

// The name of a control code, for the message on conflicting letters.
std::string_view ccode_name(char code);

// The words that may follow "@#", with their control codes.
struct CommandWord {
  std::string_view word;
  char code;
};
extern const std::span<const CommandWord> mcmds;

// What those words ask for. Both programs know them by the same words; each has its own codes.
enum class Directive { define, elif, else_, endfor, endif, for_, if_, ifdef, ifndef, line, undef };

struct DirectiveWord {
  std::string_view word;
  Directive directive;
};

inline constexpr DirectiveWord kDirectiveWords[] = {
    {"define", Directive::define}, {"elif", Directive::elif},     {"elseif", Directive::elif},
    {"else", Directive::else_},    {"endfor", Directive::endfor}, {"endif", Directive::endif},
    {"for", Directive::for_},      {"if", Directive::if_},        {"ifdef", Directive::ifdef},
    {"ifndef", Directive::ifndef}, {"line", Directive::line},     {"undef", Directive::undef},
};

// A program's `mcmds`: the words, each with the code that `code_of` gives its directive.
constexpr auto command_words(char (*code_of)(Directive)) {
  std::array<CommandWord, std::size(kDirectiveWords)> table{};
  for (std::size_t i = 0; i < table.size(); ++i)
    table[i] = {kDirectiveWords[i].word, code_of(kDirectiveWords[i].directive)};
  return table;
}

}  // namespace mavo
