#include "extractor/scan/control_codes.hpp"

#include "core/commands.hpp"
#include "core/control_codes.hpp"
#include "core/style/parameters.hpp"
#include "extractor/scan/collector.hpp"
#include "extractor/scan/comments.hpp"
#include "extractor/scan/skipping.hpp"
#include "extractor/scan/strings.hpp"

namespace mavo {
namespace {

// "@=text@>"
Lexeme read_verbatim_text() {
  const std::string_view rest = rest_of_line();
  const std::size_t end = rest.find("@>");
  if (end == std::string_view::npos) {
    loc = limit();
    scan_error("Verbatim string %s didn't end", beginning_place());
  } else {
    loc += end + 2;
  }
  Collector text(rest.size());
  text.add(rest.substr(0, end));
  return text.finish(tok::kString, Form::verbatim);
}

// "@%" drops the rest of the line with its end; "@%%" the empty lines after it as well.
Lexeme skip_invisible_comment() {
  scanner.eat_blank_lines = accept("%");
  scanner.insrt_line =
      params.resync_lines && !scanner.scanning_defn && scanner.command_start == cur0_prms->buffer;
  scanner.suppress_newline = !scanner.preprocessing;  // A directive cannot do without it.
  drop_rest_of_line();
  return kNothing;
}

// "@?" opens a directive; the rest of the line is read as usual, and the line end closes it.
Lexeme begin_compiler_directive() {
  scanner.in_cdir = true;
  scanner.preprocessing = true;
  Collector text;
  text.add_token(tok::kDirective);
  text.add(t_style.cdir_start[params.lan_no]);
  return text.finish(tok::kString);
}

// "@'c'" and "@"text"" are ordinary strings unless they are to be translated.
Lexeme read_ascii_constant() {
  --loc;
  if (!params.ascii_xlate) return read_string();

  const char* const start = loc;
  const char quote = *loc++;
  while (loc < limit() && *loc != quote) loc += *loc == '\\' && loc + 1 < limit() ? 2 : 1;
  if (!accept({&quote, 1})) scan_error("ASCII string %s didn't end", beginning_place());
  return {.code = code::kAsciiConstant, .text = {start, loc}};
}

// The line mark that "@#line" stands for, kept for as long as the lexeme that points to it.
TokenBytes<8> command_line_mark;

// "@#if" and its kin. "@#line" needs nothing from the callers.
Lexeme read_preprocessor_command() {
  const char word = read_preprocessor_word();
  if (word != code::kLine) return {.code = word};

  command_line_mark = line_mark(1);
  scanner.suppress_newline = true;
  return {.code = code::kReadyTokens, .text = command_line_mark};
}

// "@q0" and "@q1"; the second cannot override the command line.
Lexeme read_line_info_switch() {
  if (is_digit(*loc)) {
    params.line_info = *loc++ != '0' && global_params.line_info;
  } else {
    scan_error("You must say `@Q0' or `@Q1', not `@Q%c'", *loc);
  }
  return {.code = code::kLineInfo};
}

Lexeme read_output_file_command(char letter) {
  const std::optional<std::string_view> name = read_output_file_name();
  if (!name) return kNothing;
  drop_rest_of_line();
  return {.code = code::kOutputFile, .text = *name, .upper_case_code = is_upper(letter)};
}

}  // namespace

Lexeme get_control_code() {
  scanner.command_start = loc++;
  if (const std::optional<CommentOpener> opener = forced_comment_at_loc())
    return read_comment(*opener, true);

  const std::string_view character = take_command_character();
  const char letter = character.front();
  const char command = ccode[letter];
  if (is_language_command(command)) {
    switch_language(command);
    return {.code = code::kLanguageSwitch};
  }
  switch (command) {
    case code::kVerbatim: return read_verbatim_text();
    case code::kInvisibleComment: return skip_invisible_comment();
    case code::kCompilerDirective: return begin_compiler_directive();
    case code::kAsciiConstant: return read_ascii_constant();
    case code::kVerbatimComment: return kNothing;  // No comment follows: a hint to the formatter.
    case code::kPreprocessorWord: return read_preprocessor_command();
    case code::kLineInfo: return read_line_info_switch();
    case code::kOutputFile: return read_output_file_command(letter);
    case code::kModuleName: return {.code = command, .module = read_module_name(code::kNewModule)};
    case code::kControlText:
      if (!skip_control_text()) scan_error("Improper @ within control text %s", beginning_place());
      return kNothing;
    case kNoControlCode: scan_error("Invalid `@%s' ignored", character); return kNothing;
    default: return {.code = command};
  }
}

}  // namespace mavo
