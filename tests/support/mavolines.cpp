// A program that does nothing with a document but show the lines that the core delivers, each as
// "NUMBER|TEXT|". It stands in for the formatter, which may use every language.
//
// As in the real programs, "@a" begins the code part, where Fortran and Ratfor are read by columns.

#include <deque>
#include <optional>
#include <string>

#include "core/common.hpp"
#include "core/console.hpp"
#include "core/control_codes.hpp"
#include "core/hooks.hpp"
#include "core/input/get_line.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/reserved.hpp"

namespace mavo {
namespace {

void print_current_line() {
  print("\n%u|", cur0_prms->line);
  for (char c : cur0_prms->text()) {
    switch (c) {
      case kShortComment: print_text("<//>"); break;
      case kLongComment: print_text("</*>"); break;
      case kTypedSemicolon: print_text("<;>"); break;
      case kToggleOutput: print_text("<toggle>"); break;
      default: print_char(c);
    }
  }
  print_text("|\n");
}

void print_lines() {
  rst_input();
  while (get_line()) {
    print_current_line();
    if (cur0_prms->text() == "@a") column_mode = true;
  }
  chk_complete();
}

}  // namespace

bool names_match(const NAME_ENTRY&, cat::Category) { return true; }
void ini_p(NAME_ENTRY&, cat::Category) {}
void ini_node(NAME_ENTRY&) {}
void ini_tokens(Language) {}
void predefine_macros() {}
void open_tex_file() {}
void cls_files() {}
std::optional<DocumentPlace> place_in_document() { return std::nullopt; }
std::string_view ccode_name(char) { return "UNKNOWN"; }
const std::span<const CommandWord> mcmds;

std::string_view was_opened(std::string_view name) {
  static std::deque<std::string> names;
  return names.emplace_back(name);
}

}  // namespace mavo

int main(int argc, char** argv) {
  using namespace mavo;
  ini_program(Program::formatter);
  common_init(argc, argv);
  zero_ccodes();
  prn_codes();
  ini0_language();
  fin_language();
  print_lines();
  wrap_up();
}
