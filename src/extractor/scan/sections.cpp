#include "extractor/scan/sections.hpp"

#include <algorithm>
#include <utility>

#include "core/aux_file.hpp"
#include "core/commands.hpp"
#include "core/input/get_line.hpp"
#include "core/memory_table.hpp"
#include "core/messages.hpp"
#include "core/options/requests.hpp"
#include "core/program.hpp"
#include "core/progress.hpp"
#include "core/reserved.hpp"
#include "core/words.hpp"
#include "extractor/macros/predefined.hpp"
#include "extractor/pass_one.hpp"
#include "extractor/scan/conditionals.hpp"
#include "extractor/scan/skipping.hpp"
#include "extractor/scan/texts.hpp"
#include "extractor/scan/tokenizer.hpp"
#include "extractor/settings.hpp"

namespace mavo {
namespace {

constexpr Lexeme kEndOfSection{.code = code::kNewModule};

void skip_to_next_section() {
  while (skip_ahead(code::kIgnore) != code::kNewModule) {
  }
}

// The TeX part

bool is_forbidden_between_bars(char command) {
  switch (command) {
    case tok::kBeginMeta:
    case tok::kEndMeta:
    case code::kBeginBreakpoint:
    case code::kInsertBreakpoint: return true;
    case code::kOutputFile:
    case code::kIf:
    case code::kModuleName: return false;
    default: return command >= code::kFormat;
  }
}

// Passes over code up to the closing bar; whatever that code switches on ends there. False when
// the section ends first.
bool skip_bars() {
  const PARAMS outside = params;
  const Scoped state(scanner);
  char command = code::kIgnore;
  do {
    command = get_next().code;
  } while (command != '|' && !is_forbidden_between_bars(command));

  if (command == code::kNewModule && input_has_ended) {
    scan_error("Reached end of file while skipping code text %s", beginning_place());
  } else if (command == code::kNewModule) {
    scan_error("Module%s ended while skipping code text; inserted '|'",
               mod_trans("", module_count));
  } else if (command != '|') {
    scan_error("Control code not allowed within |...|; inserted '|' in %s",
               mod_trans("module", module_count));
    put_back_command();
  }
  use_params(outside);
  return command != code::kNewModule;
}

// Passes over TeX text and the formatter's definitions, which follow the command `last_code`.
Lexeme skip_TeX(char last_code) {
  char command = last_code;
  while (continues_tex_text(command)) {
    const char found = skip_ahead(command, true);
    if (found != '|') {
      command = found;
    } else if (!skip_bars()) {
      command = code::kNewModule;
    }
  }
  scanner.scanning_TeX = false;
  if (command != code::kModuleName) return {.code = command};
  return {.code = command, .module = read_module_name(code::kNewModule)};
}

// The definition part

bool is_definition(char command) {
  return command >= code::kOuterDefinition && command <= code::kMacroDefinition;
}

void scan_definitions(std::string_view text) {
  const Diversion diversion(text);
  char command = code::kIgnore;
  while (loc < limit()) {
    if (is_definition(command)) {
      command = app_macro(command).next_control.code;
    } else {
      if (command == code::kUndef) scan_undef();
      command = skip_ahead(code::kIgnore);
    }
  }
}

// They are written with strings and operators, which verbatim text does not have. Their words are
// no identifiers of the document unless it uses them too, so they cannot clash when truncated.
void scan_predefined_macros(std::string_view text) {
  // Option "-yma" limits the document's macros, not these.
  MEM_ENTRY& parameters = *find_row("ma");
  const Scoped any_number(parameters.nunits, parameters.max);

  const std::size_t first_name = name_dir.size();
  if (params.language == Language::verbatim) {
    params.N_mode = false;
    change_language(Language::c);
  }
  scan_definitions(text);
  use_params(global_params);
  for (std::size_t name = first_name; name < name_dir.size(); ++name)
    name_dir[name].seen_langs = {};
}

// The predefined macros and those of the options come before the document's own.
void scan_saved_macros() {
  const std::string_view text = saved_macros;
  scan_predefined_macros(text.substr(0, predefined_length));
  scan_definitions(text.substr(predefined_length));
}

// Reads the TeX part too.
Lexeme scan_definition_part() {
  Conditionals conditionals;
  Lexeme next_control;
  while (next_control.code < code::kBeginCode) {
    const char command = next_control.code;
    if (continues_tex_text(command)) {
      next_control = skip_TeX(command);
    } else if (is_definition(command)) {
      next_control = app_macro(command).next_control;
    } else if (command == code::kOutputFile) {
      definition_error("@O and @o are allowed only in the code section; command ignored");
      drop_rest_of_line();
      next_control = kNothing;
    } else {
      next_control = conditionals.obey(command) ? kNothing : kEndOfSection;
    }
  }
  conditionals.check_closed();
  return next_control;
}

// The code part

// Reads the "=" or "+=" after a module's name. Without it, the section is given up.
bool scan_equals_sign() {
  char found = code::kIgnore;
  do {
    found = get_next().code;
  } while (found == '+' || found == ' ' || found == tok::kTab);
  if (found == '=' || found == tok::kEqual) return true;

  scan_error("Code text of %s flushed; = sign is missing", mod_trans("module", module_count));
  if (found != code::kNewModule) skip_to_next_section();
  return false;
}

// Conditionals cut the code of a section into several texts.
void scan_code_part(NameNumber module) {
  scanner = {};
  if (is_fortran_like(params.language) && in_fixed_form()) begin_column_mode();

  Conditionals conditionals;
  bool first_text = true;
  while (true) {
    const auto [text, next_control] = scan_code_text(module);
    text->starts_module = std::exchange(first_text, false);
    add_to_module(module, *text);
    if (next_control.code == code::kNewModule || !conditionals.obey(next_control.code)) break;
  }
  conditionals.check_closed();
  column_mode = false;
}

void scan_unnamed_code() {
  PARAMS chosen = global_params;
  chosen.N_mode = params.N_mode;
  use_params(chosen);
  scan_code_part(kUnnamedModule);
}

// A named module is read with the settings under which its name first appeared.
void scan_named_code(const NAME_ENTRY* module) {
  if (module == nullptr) return skip_to_next_section();
  use_params(module->mod_info->params);
  if (scan_equals_sign()) scan_code_part(module->number);
}

// Sections

void scan_module() {
  // The section marks of the texts have room for numbers below the limit, whatever row "m" says.
  if (++module_count == kNumberLimit) overflow_at_maximum("sections", "m");
  use_params(global_params);
  progress();
  parsing_mode = ParsingMode::inner;
  scanner = {.scanning_TeX = true, .scanning_defn = true};

  if (module_count == 1) scan_saved_macros();
  const Lexeme next_control = scan_definition_part();
  if (module_count == 1) document.breakpoints = mac_lookup(id_lookup(pbp).number) != nullptr;

  if (next_control.code == code::kBeginCode) scan_unnamed_code();
  if (next_control.code == code::kModuleName) scan_named_code(next_control.module);
}

void scan_limbo() {
  const Language before_limbo = params.language;
  skip_to_next_section();
  end_limbo(before_limbo);
  set_output_file();
}

}  // namespace

void phase1() {
  phase = 1;
  module_count = 0;
  stop_the_scan = false;
  rst_input();
  reading(cur_prms().source.name, false);

  scan_limbo();
  while (!input_has_ended) scan_module();
  chk_complete();

  document.num_modules = module_count;
  for (const NAME_ENTRY* module : module_names())
    document.num_distinct_modules += meaning(module->number).equiv != nullptr;
}

}  // namespace mavo
