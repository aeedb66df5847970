#include "extractor/scan/texts.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/program.hpp"
#include "core/words.hpp"
#include "extractor/macros/ascii.hpp"
#include "extractor/macros/macro_text.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/pass_one.hpp"
#include "extractor/scan/definition_head.hpp"
#include "extractor/scan/hash_operators.hpp"
#include "extractor/scan/literals.hpp"
#include "extractor/scan/spacing.hpp"
#include "extractor/scan/tokenizer.hpp"

namespace mavo {
namespace {

void scan_deferred_macro();

// Appends the tokens of one text to the open text of a store.
class TextBuilder {
 public:
  explicit TextBuilder(TokenStore& store) : store_(store) {}

  // These return the command that ended the text.
  Lexeme build_macro_text() { return scan_repl(); }

  Lexeme build_code_text(NameNumber module) {
    is_code_ = true;
    if (document.breakpoints) breakpoint_module_ = module;
    store_position();
    store_mode();
    if (params.N_mode) open_meta();
    const Lexeme next_control = scan_repl();
    store_mode();
    return next_control;
  }

 private:
  Lexeme scan_repl() {
    while (true) {
      if (stop_the_scan) take_while([](char c) { return c == ' '; });
      Lexeme next = get_next();
      if (next.code == '#' && scanner.is_DUV_macro) next = store_hash_operator(store_);
      if (is_code_ ? ends_code_text(next.code) : ends_macro_text(next.code)) {
        if (scanner.scanning_meta) close_meta();
        return next;
      }
      if (const std::optional<char> separator = spacing_.separator_before(next))
        store_.append(*separator);
      if (is_code_) note_line();
      store(next);
      if (next.code != tok::kNewline) at_first_token_ = false;
    }
  }

  void store(const Lexeme& next) {
    switch (next.code) {
      case code::kIgnore: return;
      case code::kIdentifier: return store_identifier(id_lookup(next.text));
      case tok::kString:
      case tok::kConstant: return store_literal(store_, next);
      case tok::kNewline:
      case code::kReadyTokens: return store_.append(next.text);
      case code::kAsciiConstant: return store_.append(cp_ASCII(next.text));
      case code::kModuleName:
      case code::kMacroModuleName: return store_module_reference(next.module);
      case code::kLanguageSwitch: return store_language_switch();
      case tok::kBeginMeta: return begin_meta();
      case tok::kEndMeta: return end_meta();
      case '{': return store_left_brace();
      case code::kBeginBreakpoint: return store_.append('{');
      case code::kInsertBreakpoint: return store_breakpoint();
      case code::kNoExpand: return store_escape(escape::kNoExpand);
      case code::kLineInfo: return store_escape(escape::kLineInfo, params.line_info);
      case code::kOutputFile: return store_output_file(next);
      case code::kMacroDefinition: return scan_deferred_macro();
      case code::kNMode: return scan_error("@N ignored; must appear before beginning of code part");
      case code::kFormat:
      case code::kLimboText:
      case code::kOperatorDefinition:
      case code::kFormatterMacro:
      case code::kOuterDefinition:
      case code::kOuterUndefinition:
      case code::kBeginCode:
        return scan_error("@d, @l, @v, @w, @u, @f, and @a are ignored in code text");
      case '\\': return store_backslash();
      default: return store_.append(next.code);
    }
  }

  // Byte by byte: copying a pair that has just been made stalls the processor.
  void store_identifier(const NAME_ENTRY& name) {
    for (const char byte : identifier_token(name.number).bytes) store_.append(byte);
  }

  void store_escape(char sub_code) {
    store_.append(tok::kEscape);
    store_.append(sub_code);
  }
  void store_escape(char sub_code, bool flag) {
    store_escape(sub_code);
    store_.append(static_cast<char>(flag));
  }

  void store_position() {
    store_.append(section_token(module_count));
    store_line_position();
  }

  // In column mode the code begins on the next line if the rest of this one has been dropped.
  void store_line_position() { store_.append(line_mark(column_mode && loc > limit())); }

  // Code is written long after it is read, and its statements must then still know their lines.
  // A file's name is looked up only where another file goes on.
  void note_line() {
    if (cur0_prms == noted_input_ && cur0_prms->first_line == noted_.line) return;
    if (cur0_prms != noted_input_ || cur0_prms->name != noted_name_) {
      noted_input_ = cur0_prms;
      noted_name_ = cur0_prms->name;
      noted_.file = current_file();
    }
    noted_.line = cur0_prms->first_line;
    store_.note_line(noted_);
  }

  void store_mode() { store_escape(params.N_mode ? escape::kNModeText : escape::kPlainText); }

  // The compiler counts the lines of each file on its own, so the code that goes on in another
  // file needs a mark of where it stands, as the code at the start of a section has.
  void store_output_file(const Lexeme& command) {
    const NAME_ENTRY& file = id_lookup(command.text);
    meaning(file.number).kind = NameKind::output_file;
    store_escape(escape::kOutputFile, command.upper_case_code);
    store_identifier(file);
    store_line_position();
  }

  // A backslash at the end of a line joins the next line to it. In C the lines after them stand
  // one higher than they did, unless a line mark tells the compiler.
  void store_backslash() {
    if (loc != limit() || from_buffer || params.language == Language::verbatim)
      return store_.append('\\');
    if (!next_line())
      fatal(Origin::mavogen, "!! Input ended while scanning DUV preprocessor statement");
    if (is_code_ && is_c_like(params.language)) scanner.lines_joined = true;
  }

  // A name whose lookup failed has been reported, and is left out.
  void store_module_reference(const NAME_ENTRY* module) {
    if (looks_like_definition()) scan_error("Nested named modules.  Missing `@*' or `@ '?");
    if (module == nullptr) return;

    // The module's own text opens a string for itself.
    const bool in_n_mode_string = params.N_mode && scanner.scanning_meta;
    if (in_n_mode_string) close_meta();
    store_.append(module_token(module->number));
    store_.append(line_mark());
    if (in_n_mode_string) open_meta();
  }

  static bool looks_like_definition() {
    const Scoped only_looking(loc);
    take_while(is_blank);
    accept("+");
    take_while(is_blank);
    return accept("=");
  }

  // In a definition part the command is meant for what follows, not for the macro before it.
  void store_language_switch() {
    const Language language = params.language;
    column_mode = false;
    if (scanner.scanning_defn) return;

    if ((is_fortran(language) || language == Language::tex) && in_fixed_form()) begin_column_mode();
    store_escape(static_cast<char>(language));
    store_position();
  }

  // A meta-comment is stored as a string, and so is all the code that is read in N mode.
  void open_meta() {
    store_.append(tok::kString);
    if (!params.N_mode) store_.append(tok::kBeginMeta);
    if (is_fortran_like(params.language)) {
      store_.append(tok::kNewline);
      column_mode = false;
    }
    scanner.scanning_meta = true;
  }

  void close_meta() {
    if (!params.N_mode) store_.append(tok::kEndMeta);
    store_.append(tok::kString);
    scanner.scanning_meta = false;
  }

  // Strings do not nest, so the delimiters stay in pairs even if the author's commands do not.
  void begin_meta() {
    if (!scanner.scanning_meta) open_meta();
  }

  void end_meta() {
    drop_rest_of_line();
    if (is_fortran_like(params.language) && in_fixed_form() && !scanner.scanning_defn)
      begin_column_mode();
    if (!stop_the_scan) next_line();
    if (scanner.scanning_meta && !params.N_mode) close_meta();
  }

  void store_left_brace() {
    store_.append('{');
    if (at_first_token_) store_breakpoint();
  }

  void store_breakpoint() {
    if (breakpoint_module_ == kUnnamedModule) return;
    std::string name = name_of(breakpoint_module_);
    std::ranges::replace(name, '"', '\'');
    store_.append(retokenize(nsprintf("%s(%u,\"%s\")", pbp, module_count, name)));
  }

  TokenStore& store_;
  Spacing spacing_;
  bool is_code_ = false;
  bool at_first_token_ = true;
  const INPUT_PRMS* noted_input_ = nullptr;  // The reader, its file and the place of the last note.
  std::string noted_name_;
  SourceLine noted_;
  NameNumber breakpoint_module_ = kUnnamedModule;  // The unnamed module has no breakpoints.
};

// A one-line text leaves a command that cuts it short for the text around it.
void give_back(const Lexeme& next_control) {
  const char command = next_control.code;
  if (command == code::kEndOfScan || !ends_macro_text(command) || input_has_ended) return;
  if (command != code::kModuleName) put_back_command();
}

// Reads a definition into `store`. The C preprocessor needs a blank between a name and a text; the
// other languages' outer definitions are not looked into at all.
ScannedText scan_definition(TokenStore& store, char command) {
  const bool internal = command == code::kMacroDefinition;
  const Scoped kind(scanner.is_DUV_macro, internal);
  const Scoped outside_meta(scanner.scanning_meta, false);
  const Language language = params.language;

  DefinitionHead head;
  if (internal || is_c_like(language)) {
    head = read_definition_head();
    if (head.name == nullptr) return {.next_control = head.found};
    store.append(identifier_token(head.name->number));
    meaning(head.name->number).kind = NameKind::macro;
    constexpr char kBlankString[] = {tok::kString, ' ', tok::kString, '\0'};
    if (*loc != '(') store.append(internal ? " " : kBlankString);
  }

  const Lexeme next_control = TextBuilder(store).build_macro_text();
  if (internal) return {&finish_macro(store, head.recursive_ok), next_control};
  const bool defines = command == code::kOuterDefinition;
  return {&store.finish_text(defines ? TextKind::outer_def : TextKind::outer_undef, language),
          next_control};
}

NameNumber name_defined_by(const TEXT_INFO& macro) { return first_token(macro.tokens).name(); }

// Numbers the place holders of deferred definitions, so that no two have the same name.
unsigned n_unique = 0;

// A definition inside code takes effect when the output reaches it. The code gets a made-up
// identifier in its place, which no author can write and which stands for the definition.
void scan_deferred_macro() {
  if (!params.deferred_ok) {
    return scan_error(
        "Sorry, deferred DUV macros (defined in code part) are prohibited; use option `-TD' to "
        "permit them");
  }
  const Scoped one_line(stop_the_scan, true);
  const auto [macro, next_control] = scan_definition(deferred_store, code::kMacroDefinition);
  give_back(next_control);
  if (macro == nullptr) return;

  const std::string_view name = name_dir[name_defined_by(*macro)].text;
  const NameNumber place_holder = id_lookup(nsprintf("@%u%s", n_unique++, name)).number;
  meaning(place_holder) = {.equiv = macro, .kind = NameKind::deferred_macro};
  token_store.append(identifier_token(place_holder));
}

}  // namespace

ScannedText scan_code_text(NameNumber module) {
  const Language language = params.language;
  const Lexeme next_control = TextBuilder(token_store).build_code_text(module);
  return {&token_store.finish_text(TextKind::code, language), next_control};
}

ScannedText app_macro(char command) {
  ScannedText definition = scan_definition(token_store, command);
  if (definition.text == nullptr) {
    if (!ends_macro_text(definition.next_control.code)) definition.next_control = kNothing;
  } else if (command == code::kMacroDefinition) {
    define_macro(name_defined_by(*definition.text), *definition.text);
  }
  if (definition.next_control.code == code::kNMode) params.N_mode = true;
  return definition;
}

std::string_view scan_condition() {
  const Scoped as_definition(scanner.scanning_defn, true);
  const Scoped one_line(stop_the_scan, true);
  give_back(TextBuilder(token_store).build_macro_text());
  return token_store.finish_text(TextKind::unused, params.language).tokens;
}

std::string retokenize(std::string_view characters) {
  const std::size_t start = token_store.open_text().size();
  const Diversion diversion(characters);
  TextBuilder(token_store).build_macro_text();
  std::string result(token_store.open_text().substr(start));
  token_store.truncate(start);
  return result;
}

}  // namespace mavo
