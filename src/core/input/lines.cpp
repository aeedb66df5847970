/*
 * Fills the line buffer of an input record and holds the text steps that its readers share.
 * start_reading must come first, since it sets the length limit and gives the record its buffer. A
 * line then passes from the file through read_physical_line and take_line to a reader, which may
 * edit a copy with the semicolon and comment helpers, and set_line stores the result. A line over
 * the limit ends the run.
 */
#include "core/input/lines.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/allocator.hpp"
#include "core/messages.hpp"
#include "core/words.hpp"

namespace mavo {
namespace {

// What a reader may add to a line that just fits: a comment's closer and a semicolon.
constexpr std::size_t kAddedByReaders = 4;

std::size_t buf_size = 0;

// A record keeps its buffer for every file that it reads.
std::vector<CountedArray<char>> buffers;

// "@/" breaks the typeset line, so the statement must end before it.
void move_semicolon_before_line_break(std::string& line, std::size_t semicolon) {
  const std::string_view before = without_trailing_blanks({line.data(), semicolon});
  if (!before.ends_with("@/")) return;
  // In "x@/ ;" the semicolon is blanked and the three bytes from the '@' become ";@/", so the line
  // keeps its length.
  line[semicolon] = ' ';
  line.replace(before.size() - 2, 3, ";@/");
}

}  // namespace

void start_reading(INPUT_PRMS& input, std::unique_ptr<platform::FileReader> file) {
  if (!input.buffer) {
    buf_size = row_count("bs");
    buffers.push_back(alloc<char>("bs", kAddedByReaders + 2 * kLineMargin));
    // The margin in front lets scanners look back from the first byte.
    input.buffer = buffers.back().data() + kLineMargin;
  }
  input.fp = std::move(file);
  input.line = 0;
  input.carried = input.comments_were_cut = false;
  input.in_long_cmnt = input.continues = input.continued = false;
  input.open_parentheses = 0;
  set_line(input, "");
}

std::optional<std::string_view> read_physical_line(INPUT_PRMS& input) {
  const platform::FileReader::Line line = input.fp->read_line(buf_size - 1);
  if (line.cut) line_too_long();
  // Tested before the end of the file, so that a failed read does not pass for a normal end.
  if (input.fp->failed()) fatal(Origin::common, "!! Can't read file ", input.name);
  // Text that comes with the end of the file still counts as a line, unless it is blank.
  if (input.fp->at_end() && without_trailing_blanks(line.text).empty()) return std::nullopt;
  return line.text;
}

// The flag is cleared as it is tested, so a held-back line is handed out just once.
std::optional<std::string_view> take_line(INPUT_PRMS& input) {
  const std::optional<std::string_view> line =
      std::exchange(input.carried, false) ? input.carried_line : read_physical_line(input);
  if (!line) return std::nullopt;
  return without_trailing_blanks(*line);
}

bool fits_line_buffer(std::size_t length) { return length < buf_size; }

void line_too_long() {
  const MEM_ENTRY& row = find_abbrev("bs");
  fatal(Origin::common, "Input line too long; ",
        buf_size < row.max
            ? nsprintf("please use the `-ybs...' option to increase buffer size from its present "
                       "value of %lu characters",
                       buf_size)
            : nsprintf("%lu characters is the largest buffer size.  %s", buf_size, row.remedy()));
}

void set_line(INPUT_PRMS& input, std::string_view text) {
  // With a buf_size of 1500, a line of 1499 bytes may grow by 4 to 1503; 1504 is too long.
  if (text.size() >= buf_size + kAddedByReaders) line_too_long();
  input.limit = std::copy(text.begin(), text.end(), input.buffer);
  *input.limit = ' ';
}

std::string_view without_trailing_blanks(std::string_view text) {
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

bool begins_section(std::string_view line) {
  return line == "@" || line.starts_with("@ ") || line.starts_with("@*");
}

bool stops_inside_format(std::string_view code) {
  // Skips a statement label. If nothing else is left, the search gives npos, which min() turns
  // into an empty rest.
  code.remove_prefix(std::min(code.find_first_not_of("0123456789: \t"), code.size()));
  if (!code.starts_with(pformat)) return false;
  code.remove_prefix(std::min(code.find_first_not_of(" \t", pformat.size()), code.size()));
  if (!code.starts_with('(')) return false;

  // Quoted parentheses do not count: "(1x, ')'" is still open at its end.
  int depth = 0;
  char quote = '\0';
  for (const char c : code) {
    if (quote != '\0') {
      if (c == quote) quote = '\0';
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      return false;
    }
  }
  return true;
}

void close_as_long_comment(std::string& line, std::size_t start) {
  for (std::size_t at = start; (at = line.find("*/", at)) != std::string::npos;)
    line.insert(++at, 1, ' ');
  line += "*/";
}

void end_statement_before_comment(std::string& line, std::size_t opener, char marker) {
  // The semicolon and the marker take two bytes, and neither may cost the comment a character.
  const bool two_bytes_free = line[opener] == '/' || line[opener + 1] == ' ';
  // A two-byte opener, or one byte and a blank, is replaced in place; otherwise the line grows by
  // a byte.
  line.replace(opener, two_bytes_free ? 2 : 1, {';', marker});

  // The '@' of a comment that is kept in the code stays with its opener.
  std::size_t semicolon = opener;
  // After "@//" the swap puts the semicolon before the '@', and `semicolon` follows it for the
  // call below.
  if (opener > 0 && line[opener - 1] == '@') std::swap(line[opener], line[--semicolon]);
  move_semicolon_before_line_break(line, semicolon);
}

}  // namespace mavo
