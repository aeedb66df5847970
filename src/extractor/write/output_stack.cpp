#include "extractor/write/output_stack.hpp"

#include <string>
#include <vector>

#include "core/allocator.hpp"
#include "core/colors.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/settings.hpp"
#include "extractor/write/fortran_line.hpp"
#include "extractor/write/output_state.hpp"
#include "extractor/write/sink.hpp"
#include "extractor/write/text_lines.hpp"

namespace mavo {
namespace {

constexpr std::size_t kLongestStubCall = 299;

// The language of a level, and the two switches that verbatim text changes along with it.
struct Mode {
  Language language = Language::none;
  bool N_mode = false;
  bool line_info = false;
};

struct Level {
  OUTPUT_STATE state;
  std::uint64_t serial = 0;
  Mode below;
  PARAMS global_copy;  // Modules only.
};

CountedArray<Level> stack;            // Entry 0 is the top of the empty stack.
std::vector<std::string> own_tokens;  // By depth; they keep their room from one level to the next.
std::vector<LineNotes> own_lines;     // By depth, the lines of those tokens.
std::size_t depth = 0;
std::uint64_t levels_pushed = 0;

void set_depth(std::size_t levels) {
  depth = levels;
  top_state = &stack[depth].state;
}

// Whether the line being written is a directive that takes code. An outer definition protects its
// own line ends.
bool directive_is_open() {
  const std::string_view line = text_line.text;
  if (!line.starts_with('#') || !is_c_like(params.language) || output.protect || params.N_mode)
    return false;
  const std::string_view word = line.substr(0, line.find_first_of(" ("));
  return word == "#define" || word == "#if" || word == "#elif";
}

Level& new_level() {
  if (depth + 1 == stack.size()) overflow("stack levels", "kt");
  set_depth(depth + 1);
  Level& level = stack[depth];
  level.state = {.in_directive = directive_is_open(), .below = &stack[depth - 1].state};
  level.serial = ++levels_pushed;
  level.below = {params.language, params.N_mode, params.line_info};
  return level;
}

void begin_text(OUTPUT_STATE& state, const TEXT_INFO& text) {
  state.cur_repl = &text;
  state.unread = text.tokens;
}

void return_to(const Mode& mode) {
  const bool changes = mode.language != params.language;
  if (changes) C_putc('\n');
  params.N_mode = mode.N_mode;
  if (!changes) return;
  params.line_info = mode.line_info;
  change_language(mode.language);
}

// No line runs on into another file, and no Fortran statement into another section.
void restart_from(const PARAMS& settings) {
  const std::size_t file = lan_num(out_language);
  if (settings.language != params.language || is_fortran(params.language) ||
      settings.out_fnames[file] != params.out_fnames[file])
    end_begun_line();
  use_params(settings);
}

// Whether a Fortran statement has begun and not yet ended, so that a module used now goes on with
// it.
bool statement_is_open() {
  return is_fortran(params.language) && output.in_code() &&
         (!line_is_empty() || statement_continues());
}

void push_stub(const NAME_ENTRY& module) {
  set_color(wt_style.color_error);
  print_text("\n! Not present: <");
  prn_id(module);
  err0_print(Origin::none, ">");

  const std::string name = full_spelling(module.number);
  std::string call(identifier_token(id_lookup("$STUB").number));
  call += std::string{'(', tok::kString} + as_tokens(name) + tok::kString + ')';
  if (call.size() > kLongestStubCall) overflow("temp");
  push_level(call);
}

}  // namespace

void ini_output_stack() {
  stack = alloc<Level>("kt", 1);
  own_tokens.resize(stack.size());
  own_lines.resize(stack.size());
  set_depth(0);
}

std::size_t output_depth() { return depth; }

void push_level(std::string_view tokens) {
  Level& level = new_level();
  level.state.unread = own_tokens[depth].assign(tokens);
  level.state.copy = level.state.unread.data();
}

void push_level(std::string_view tokens, const LineNotes& lines) {
  push_level(tokens);
  own_lines[depth].clear();
  own_lines[depth].append(lines, 0);
  cur_state().lines = &own_lines[depth];
}

void push_level(std::string_view tokens, SourceLine place) {
  push_level(tokens);
  own_lines[depth].clear();
  own_lines[depth].note(0, place);
  cur_state().lines = &own_lines[depth];
}

void x_mod_a(NameNumber module) {
  // The line mark that follows every reference is not needed when the module stays on the line.
  if (directive_is_open() && !cur_state().unread.empty()) take_token(cur_state().unread);

  const TEXT_INFO* first = meaning(module).equiv;
  if (first == nullptr) return push_stub(name_dir[module]);

  Level& level = new_level();
  level.state.repl_name = module;
  if (statement_is_open()) level.state.in_statement = OUTPUT_STATE::InStatement::before_code;
  level.global_copy = params;
  begin_text(level.state, *first);
}

bool pop_level() {
  if (depth == 0) return false;
  Level& level = stack[depth];
  if (level.state.cur_repl != nullptr && level.state.cur_repl->text_link != nullptr) {
    begin_text(level.state, *level.state.cur_repl->text_link);
    if (level.state.cur_repl->starts_module) restart_from(level.global_copy);
    return true;
  }
  set_depth(depth - 1);
  if (depth == 0) return false;
  return_to(level.below);
  return true;
}

LevelId top_level() { return {depth, stack[depth].serial}; }

bool is_on_stack(LevelId level) {
  return level.depth <= depth && stack[level.depth].serial == level.serial;
}

void opn_output_file(Language language) {
  if (language != params.language) end_begun_line();
  change_language(language);
  C_putc('\n');
}

void keep_output_file() {
  const auto keep_in = [language = lan_num(out_language)](PARAMS& settings) {
    settings.out_fnames[language] = params.out_fnames[language];
    settings.out_files[language] = params.out_files[language];
  };
  keep_in(global_params);
  for (std::size_t i = 1; i <= depth; ++i) keep_in(stack[i].global_copy);
}

}  // namespace mavo
