#include "extractor/scan/conditionals.hpp"

#include <optional>

#include "extractor/macros/eval.hpp"
#include "extractor/macros/macro_text.hpp"
#include "extractor/macros/macs.hpp"
#include "extractor/scan/skipping.hpp"
#include "extractor/scan/texts.hpp"
#include "extractor/scan/tokenizer.hpp"
#include "extractor/settings.hpp"

namespace mavo {
namespace {

// The part itself is level 1, whether it is read or skipped.
constexpr std::size_t kDeepestLevel = 19;

[[noreturn]] void nested_too_deeply() {
  fatal(Origin::macros, "!! Conditional nesting depth exceeded");
}

// A command takes the rest of its line with it. In TeX code only the skips do that.
void finish_line() {
  if (params.language != Language::tex && !from_buffer) next_line();
}
void finish_skipped_line() {
  if (params.language == Language::tex) next_line();
}

// The identifier that follows a command on its line.
std::optional<NameNumber> read_macro_name() {
  const Scoped as_definition(scanner.scanning_defn, true);
  const Scoped one_line(stop_the_scan, true);
  const Lexeme name = get_next();
  if (name.code != code::kIdentifier) return std::nullopt;
  return id_lookup(name.text).number;
}

bool names_macro() {
  const std::optional<NameNumber> name = read_macro_name();
  if (!name)
    definition_error("Expected identifier after @#ifdef or @#ifndef; assuming not defined");
  return name && is_defined(*name);
}

bool condition_holds() { return eval(xmac_text(scan_condition())); }

// Skips to the next "@#else", "@#elif" or "@#endif" of the current conditional, or only to its
// "@#endif", and returns that code; or to the end of the section. `found_else` tells of each
// conditional that the skip is inside of whether its "@#else" has come.
char skip_branches(bool to_endif, bool after_else) {
  std::vector<bool> found_else = {after_else};
  while (true) {
    const char command = skip_ahead(code::kIgnore);
    const bool outermost = found_else.size() == 1;
    switch (command) {
      case code::kIf:
      case code::kIfdef:
      case code::kIfndef:
        if (found_else.size() + to_endif > kDeepestLevel) nested_too_deeply();
        found_else.push_back(false);
        break;
      case code::kElse:
        if (found_else.back())
          definition_error("Only one @#else allowed (scanning to @%s)",
                           to_endif ? "endif" : "else");
        found_else.back() = true;
        if (outermost && !to_endif) return command;
        break;
      case code::kElif:
        if (found_else.back()) definition_error("Can't have @#elif after @#else");
        if (outermost && !to_endif) return command;
        break;
      case code::kEndif:
        if (outermost) return command;
        found_else.pop_back();
        break;
      case code::kNewModule:
        if (to_endif) {
          definition_error(
              "Section ended during scan for \"endif\"; inserted \"endif\". (elevel = %d)",
              found_else.size());
        } else {
          definition_error(
              "Section ended during scan for \"@#else\", \"@#elif\", or \"@#endif\". Inserted "
              "\"@#endif\". (elevel = %d)",
              found_else.size() - 1);
        }
        return command;
      default: break;
    }
  }
}

// A language command or "@N" in the skipped text is heeded only while that text lasts.
char skip_without_trace(bool to_endif, bool after_else) {
  const PARAMS before = params;
  const char command = skip_branches(to_endif, after_else);
  if (params.language != before.language || params.N_mode != before.N_mode) use_params(before);
  return command;
}

char to_else() { return skip_without_trace(false, false); }
char to_endif(char command) { return skip_without_trace(true, command == code::kElse); }

}  // namespace

bool Conditionals::obey(char command) {
  switch (command) {
    case code::kIfdef: return begin(names_macro());
    case code::kIfndef: return begin(!names_macro());
    case code::kIf: return begin(condition_holds());
    case code::kElif:
    case code::kElse: return end_branch(command);
    case code::kEndif: end(); break;
    case code::kUndef: scan_undef(); break;
    case code::kFor:
    case code::kEndfor:
      definition_error("Sorry, preprocessor command isn't implemented yet");
      break;
    default: break;  // Outside code "@#line" has nothing to mark.
  }
  return true;
}

// Finds the branch to read, if there is one.
bool Conditionals::begin(bool condition) {
  char command = code::kIf;
  while (!condition) {
    command = to_else();
    if (command == code::kNewModule) return false;
    if (command != code::kElif) {
      finish_skipped_line();
      break;
    }
    condition = condition_holds();
  }
  finish_line();
  if (command == code::kEndif) return true;

  found_else_.push_back(command == code::kElse);
  if (found_else_.size() + 1 > kDeepestLevel) nested_too_deeply();
  return true;
}

// The branch that was being read is over, so all the others are skipped.
bool Conditionals::end_branch(char command) {
  if (found_else_.empty() || found_else_.back()) {
    out_of_order(command == code::kElse ? "else" : "elif");
    return true;
  }
  if (command == code::kElse) finish_line();
  found_else_.pop_back();
  if (to_endif(command) == code::kNewModule) return false;
  finish_skipped_line();
  finish_line();
  return true;
}

void Conditionals::end() {
  if (found_else_.empty()) return out_of_order("endif");
  found_else_.pop_back();
  finish_line();
}

void Conditionals::out_of_order(const char* word) const {
  definition_error("Ignored out-of-order \"@#%s\" (mlevel = %d)", word, found_else_.size() + 1);
}

void Conditionals::check_closed() const {
  if (found_else_.empty()) return;
  definition_error("Invalid preprocessor block structure (level %d). Missing @#endif?",
                   found_else_.size());
}

void scan_undef() {
  if (const std::optional<NameNumber> name = read_macro_name()) {
    undef(*name);
    finish_line();
  } else {
    definition_error("Identifier must follow @#undef");
  }
}

}  // namespace mavo
