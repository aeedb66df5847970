#include "core/input/ratfor_lines.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/bytes.hpp"
#include "core/input/lines.hpp"
#include "core/params.hpp"

namespace mavo {
namespace {

// Where the code of a line ends.
struct CodeEnd {
  std::optional<std::size_t> last_byte;
  std::optional<std::size_t> comment;  // The opener of the first comment after that byte.
};

// "##" pastes tokens, and "@#" is a command.
bool opens_hash_comment(const std::string& line, std::size_t i) {
  return line[i] == '#' && line[i + 1] != '#' && (i == 0 || !is_one_of(line[i - 1], "#@"));
}

bool stops_inside_string(std::string_view code) {
  char quote = '\0';
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (!quote) {
      if (is_one_of(code[i], "'\"")) quote = code[i];
    } else if (code[i] == '\\') {
      ++i;
    } else if (code[i] == quote) {
      quote = '\0';
    }
  }
  return quote != '\0';
}

bool opens_short_comment(const std::string& line, std::size_t i) {
  const std::string_view before(line.data(), i);
  if (line[i] == '!') {
    return (params.bang_cmnts[params.lan_no] || line[i + 1] == '!') && !before.ends_with('@') &&
           !stops_inside_string(before);
  }
  return line[i] == '/' && line[i + 1] == '/' && params.slash_cmnts[params.lan_no] &&
         !stops_inside_format(before);
}

void rewrite_hash_comment(std::string& line, std::size_t opener) {
  std::replace(line.data() + opener, line.data() + line.size(), kShortComment, '!');
  line[opener] = kLongComment;
  close_as_long_comment(line, opener);
}

// Returns where the comment ends, which may be the end of the line with the comment still open.
std::size_t skp_cmnt(INPUT_PRMS& input, std::string& line, std::size_t from) {
  const std::size_t closer = line.find("*/", from);
  input.in_long_cmnt = closer == std::string::npos;
  const std::size_t end = input.in_long_cmnt ? line.size() : closer + 2;
  const auto is_marker = [](char c) { return c == kShortComment || c == kLongComment; };
  std::replace_if(line.data() + from, line.data() + end, is_marker, 'c');
  return end;
}

// Whether '@' and one of `letters` stand at `i`.
bool is_command(const std::string& line, std::size_t i, std::string_view letters) {
  return line[i] == '@' && is_one_of(line[i + 1], letters) && (i == 0 || line[i - 1] != '@');
}

// Where the index entry at `i` ends; npos if there is none. Its '>' is no operator.
std::size_t index_entry_end(const std::string& line, std::size_t i) {
  const std::size_t closer = is_command(line, i, "^.9") ? line.find("@>", i) : std::string::npos;
  return closer == std::string::npos ? closer : closer + 2;
}

CodeEnd scan(INPUT_PRMS& input, std::string& line) {
  CodeEnd end;
  std::size_t i = input.in_long_cmnt ? skp_cmnt(input, line, 0) : 0;
  while (i < line.size()) {
    if (const std::size_t after = index_entry_end(line, i); after != std::string::npos) {
      i = after;
      continue;
    }
    const bool is_hash = opens_hash_comment(line, i);
    const bool is_long = line[i] == '/' && line[i + 1] == '*';
    if (!is_hash && !is_long && !opens_short_comment(line, i)) {
      if (!is_blank(line[i])) end = {i, std::nullopt};
      input.open_parentheses += (line[i] == '(') - (line[i] == ')');
      ++i;
      continue;
    }
    if (!end.comment) end.comment = i;
    if (is_hash) rewrite_hash_comment(line, i);
    if (!is_long) break;
    i = skp_cmnt(input, line, i + 2);
  }
  return end;
}

// Whether the operator or bracket at `i` waits for more. A final "++" or "--" does not.
bool is_unfinished(const std::string& line, std::size_t i) {
  constexpr std::string_view kUnfinished = "&(*+,-:<=>[\\^{|}";
  const bool is_step = is_one_of(line[i], "+-") && i > 0 && line[i - 1] == line[i];
  return is_one_of(line[i], kUnfinished) && !is_step;
}

bool is_lone_underscore(const std::string& line, std::size_t i) {
  return line[i] == '_' &&
         (i == 0 || !(is_alphanumeric(line[i - 1]) || is_one_of(line[i - 1], "_$")));
}

void end_statement(std::string& line, std::optional<std::size_t> comment) {
  if (!comment) {
    line += ';';
    return;
  }
  const bool is_short = opens_short_comment(line, *comment);
  end_statement_before_comment(line, *comment, is_short ? kShortComment : kLongComment);
}

void prepare(INPUT_PRMS& input, std::string& line) {
  const CodeEnd end = scan(input, line);
  if (!end.last_byte) return;
  // One more ';' would shift the parts of a "for" head that takes several lines.
  const bool in_for_head = line[*end.last_byte] == ';' && input.open_parentheses > 0;
  if (is_unfinished(line, *end.last_byte) || in_for_head) {
    input.continues = true;
  } else if (is_lone_underscore(line, *end.last_byte)) {
    line[*end.last_byte] = ' ';
    input.continues = true;
  } else if (params.auto_semi[params.lan_no]) {
    end_statement(line, end.comment);
  }
  if (!input.continues) input.open_parentheses = 0;
}

}  // namespace

bool rd_Ratfor(INPUT_PRMS& input) {
  const std::optional<std::string_view> text = take_line(input);
  if (!text) return false;

  static std::string line;  // Kept for the sake of its storage.
  line = *text;
  if (begins_section(line)) {
    column_mode = false;
  } else {
    input.continued = std::exchange(input.continues, false);
    // A ';' would become part of a preprocessor command, or of the name of a file.
    if (!line.empty() && !params.free_form[params.lan_no] && !is_command(line, 0, "#iIoO"))
      prepare(input, line);
  }
  set_line(input, line);
  return true;
}

}  // namespace mavo
