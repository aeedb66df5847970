#include "extractor/scan/skipping.hpp"
#include "extractor/pass_one.hpp"

#include <optional>

#include "core/commands.hpp"
#include "core/control_codes.hpp"
#include "core/program.hpp"
#include "extractor/scan/scanner.hpp"
#include "extractor/settings.hpp"

namespace mavo {
namespace {

// What is chosen in the limbo holds for the whole document.
void keep_if_in_limbo() {
  if (module_count == 0) global_params = params;
}

// Whether the command just read is the first thing after a '|'; its language is then the bars'.
bool follows_bar() {
  const std::string_view before(cur0_prms->buffer, loc - 2);
  const std::size_t last = before.find_last_not_of(" \t");
  return last != std::string_view::npos && before[last] == '|';
}

// One skip. It leaves control texts to its owner, so that those nest without recursion.
class Skipper {
 public:
  Skipper(char last_code, bool stop_at_bar)
      : after_format_(last_code == code::kFormat), stop_at_bar_(stop_at_bar) {}

  char next() {
    while (true) {
      take_while([this](char c) { return c != '@' && !(c == '|' && stop_at_bar_); });
      if (loc >= limit()) {
        if (!next_line()) return from_buffer ? code::kIgnore : code::kNewModule;
        count_ = 2;
      } else if (*loc++ == '|') {
        return '|';
      } else if (const std::optional<char> result = act_on(take_command_character())) {
        return *result;
      }
    }
  }

 private:
  // Returns the code that ends the skip, if this command does.
  std::optional<char> act_on(std::string_view character) {
    ++count_;
    const char letter = character.front();
    const char command = ccode[letter];
    switch (command) {
      case code::kLanguageSwitch:
      case code::kBeginFortran:
      case code::kBeginRatfor:
      case code::kBeginC:
        if (follows_bar()) break;
        switch_language(command);
        break;
      case code::kNMode:
        params.N_mode = true;
        keep_if_in_limbo();
        break;
      case code::kCompilerDirective:
        if (scanner.scanning_TeX) scan_error("Compiler directives are allowed only in code");
        drop_rest_of_line();
        break;
      case code::kInvisibleComment: drop_rest_of_line(); break;
      case code::kModuleName:
        if (!after_format_ || count_ != 1) return command;
        read_module_name(code::kNewModule);  // It is being given a format, not code.
        break;
      case code::kPreprocessorWord:
        if (const char word = read_preprocessor_word()) return word;
        break;
      case kNoControlCode: scan_error("Invalid `@%s' ignored", character); break;
      case code::kIgnore:
        if (letter == '>' && !after_format_ && count_ != 2) return command;
        break;
      default: return command;
    }
    return std::nullopt;
  }

  const bool after_format_;
  const bool stop_at_bar_;
  std::size_t count_ = 0;  // Of the commands so far; a line end counts as the first two.
};

}  // namespace

char skip_ahead(char last_code, bool stop_at_bar) {
  Skipper skipper(last_code, stop_at_bar);
  while (true) {
    const char command = skipper.next();
    if (command != code::kControlText) return command;
    if (!skip_control_text()) scan_error("Improper @ within control text");
  }
}

bool skip_control_text() {
  for (std::size_t depth = 1; depth > 0;) {
    switch (Skipper(code::kIgnore, false).next()) {
      case '@': break;
      case code::kControlText: ++depth; break;
      case code::kIgnore: --depth; break;
      default: return false;
    }
  }
  return true;
}

void switch_language(char command) {
  if (command != code::kLanguageSwitch) --loc;
  read_language_command();
  keep_if_in_limbo();
  set_output_file();
  if (free_Fortran) document.has_free_form = true;
}

}  // namespace mavo
