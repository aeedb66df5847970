// The built-in functions that tell about the run: the place in the document and in the output, the
// language, the environment and the clock.

#include <cstdint>
#include <string>

#include "core/bytes.hpp"
#include "core/dates.hpp"
#include "core/input/state.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/names.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/translator.hpp"
#include "extractor/macros/buffer.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/macros/handlers.hpp"
#include "extractor/macros/token_text.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/pass_one.hpp"
#include "extractor/pass_two.hpp"
#include "extractor/write/message_output.hpp"
#include "platform/system.hpp"

namespace mavo {
namespace {

constexpr std::size_t kLongestVariableName = 199;

// What a document knows a language by.
struct StandardLanguage {
  int stnd_num;
  std::string_view identifier;
};

constexpr PerLanguage<StandardLanguage> kStandardLanguages = {{
    {0, "$C"},
    {4, "$R"},
    {2, "$N"},
    {6, "$X"},
    {7, "$V"},
    {1, "$CPP"},
    {5, "$R90"},
    {3, "$N90"},
}};

// Appends ordinary text as plain characters. It is usually on its way into an argument list, which
// its brackets, balanced or not, must not disturb.
void mcopy(std::string_view text, const char* what = "mcopy") {
  for (const char c : text) {
    if (is_raw_byte(c) || is_one_of(c, "()[]`#")) macro_buffer.append(tok::kRawByte, what);
    macro_buffer.append(c, what);
  }
}

}  // namespace

void i_getenv_(Arguments args) {
  const auto string = leading_literal(args[0], tok::kString);
  if (!string) return;
  const std::string name = as_text(between_quotes(*string));
  if (name.size() > kLongestVariableName) overflow("Env_buf");
  mcopy(platform::environment(name).value_or(""));
}

void i_tm_(Arguments args) {
  const auto choice = leading_digit(args[0]);
  if (!choice) return macro_err(Chain::shown, "! Argument of $TM must be numerical constant");
  switch (*choice) {
    case '0': return mcopy(the_day(the_localtime()));
    case '1': return macro_buffer.append('`' + the_cdate(the_localtime()) + '`', "the_cdate");
    case '2': return mcopy(the_time(the_localtime()));
    default: return macro_err(Chain::shown, "! Invalid case in _tm_");
  }
}

void i_version_(Arguments /*args*/) { mcopy(version); }

void i_lang_(Arguments /*args*/) {
  const std::string_view identifier = kStandardLanguages[lan_num(params.language)].identifier;
  macro_buffer.append(identifier_token(id_lookup(identifier).number), "language token");
}

void i_lnum_(Arguments /*args*/) {
  macro_buffer.put_long(kStandardLanguages[lan_num(params.language)].stnd_num, "language number");
}

void i_mod_name_(Arguments /*args*/) {
  const NameNumber module = cur_state().repl_name;
  mcopy(module == kUnnamedModule ? "unnamed" : full_spelling(module), "current module name");
}

void i_modules_(Arguments args) {
  const std::size_t count =
      leading_digit(args[0]) == '0' ? document.num_distinct_modules : document.num_modules;
  macro_buffer.put_long(static_cast<std::int64_t>(count), "_modules_");
}

void i_sect_num_(Arguments /*args*/) {
  macro_buffer.put_long(cur_state().repl_module, "section number");
}

void i_inp_line_(Arguments /*args*/) { macro_buffer.put_long(source_line(), "nearest line"); }

// The line of the file, whichever languages have written to it.
void i_outp_line_(Arguments /*args*/) { macro_buffer.put_long(output_line(), "output line"); }

void i_routine_(Arguments /*args*/) {
  if (!is_ratfor(params.language)) return;
  const std::string_view name = current_unit_name();
  mcopy(name.empty() ? "?" : name, "_routine_");
}

// The name is reserved, and has no use yet.
void i_switch_(Arguments /*args*/) {}

}  // namespace mavo
