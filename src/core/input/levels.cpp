/*
 * Keeps the stack of open files: row 0 of `prms` is the document, and incl_depth selects the row
 * being read. Opening an include prepares the row above the current one and enters it only when
 * its files are open, so a failure leaves reading where it was. Each row points to the change file
 * that patches it, either its own or that of the level below. A newly opened change file must be
 * primed by the caller.
 */
#include "core/input/levels.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "core/allocator.hpp"
#include "core/bytes.hpp"
#include "core/colors.hpp"
#include "core/console.hpp"
#include "core/file_names.hpp"
#include "core/input/lines.hpp"
#include "core/input/state.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/scoped.hpp"
#include "core/style/parameters.hpp"

namespace mavo {
namespace {

// The include files of this pass, for option "-j".
std::set<std::string> ifiles;

void open_main_file(INPUT_PRMS& input, std::string_view kind, const TCAP_LIST& extensions) {
  std::unique_ptr<platform::FileReader> file = xopen(input.name, {}, extensions);
  if (!file) {
    const bool unnamed = input.name.empty();
    fatal(Origin::common, nsprintf("!! Can't open %s%s file ", unnamed ? "(null) " : "", kind),
          unnamed ? wt_style.null_file : input.name);
  }
  start_reading(input, std::move(file));
}

bool open_include_file(INPUT_PRMS& input, std::string_view name, std::string_view kind,
                       const TCAP_LIST& extensions) {
  input.name = name;
  std::unique_ptr<platform::FileReader> file = xopen(input.name, incl, extensions);
  if (!file) {
    err0_print(Origin::common, "Can't open include %s file \"%s\"", kind, name);
    return false;
  }
  start_reading(input, std::move(file));
  return true;
}

// `change` now points into the row itself, so `prms` must not be resized or its rows moved while
// levels are in use.
void use_own_change_file(PRMS& level) {
  level.change = &level.own_change;
  level.change->change_prms = {};
  level.change->pending = false;
}

void enter_next_level() {
  ++incl_depth;
  cur0_prms = &cur_prms().source;
  // Past the limit the line counts as used up, so the scanner next asks for a line of the new
  // file.
  loc = limit() + 1;
  prn_where = true;
  print_in(wt_style.color_include_file, " (%s", cur0_prms->name);
  flush_console();
}

bool separates_names(char c) { return is_blank(c) || c == '"'; }

// Steps over blanks, quotes and comments; it stops at a comment that does not end on the line.
void skip_to_name() {
  for (;;) {
    loc = std::find_if_not(loc, limit(), separates_names);
    const std::string_view rest(loc, limit());
    if (rest.starts_with("//")) loc = limit();
    const std::size_t closer = rest.find("*/", 2);
    if (!rest.starts_with("/*") || closer == std::string_view::npos) return;
    loc += closer + 2;
  }
}

std::string_view take_name() {
  skip_to_name();
  char* const start = loc;
  loc = std::find_if(loc, limit(), separates_names);
  return {start, loc};
}

std::optional<std::string> get_fname() {
  const std::string_view name = take_name();
  if (name.empty()) return std::nullopt;
  if (name.starts_with("/*")) {
    err0_print(Origin::common, "Can't continue comments on @i lines");
    return std::nullopt;
  }
  if (name.size() > kLongestFileName) overflow("Include file name");
  return add_prefix(name);
}

bool is_first_inclusion(const std::string& name) {
  if (ifiles.contains(name)) return false;
  if (ifiles.size() == row_count("if")) overflow("unique include file names", "if");
  ifiles.insert(name);
  return true;
}

}  // namespace

bool has_room_for_level() {
  // With three rows, an include is accepted at depths 0 and 1 and refused at 2.
  if (incl_depth + 1 < prms.size()) return true;
  const MEM_ENTRY& row = find_abbrev("id");
  report_error(Origin::common,
               nsprintf("Too many nested includes; %d allowed.  %s", prms.size(),
                        prms.size() < row.max ? "Increase with `-yid'." : row.remedy()),
               false);
  return false;
}

void open_document(std::string_view name, std::string_view change_name) {
  prms = std::vector<PRMS>(row_count("id"));
  prms[0].source.name = name;
  prms[0].own_change.input.name = change_name;
  reopen_document();
}

void reopen_document() {
  // Each pass must start with an empty set, or option "-j" would skip in the second pass what the
  // first has included.
  ifiles.clear();
  incl_depth = 0;
  PRMS& document = cur_prms();
  open_main_file(document.source, "input", wt_style.ext_duv);
  open_main_file(document.own_change.input, "change", wt_style.ext_change);
  use_own_change_file(document);
  cur0_prms = &document.source;
  loc = cur0_prms->buffer;
}

// Looks at the name without opening the file or adding the prefix. The view points into the line
// buffer, so copy it before the line is replaced.
std::string_view name_on_include_line() {
  const Scoped position(loc, cur0_prms->buffer + 2);
  return take_name();
}

bool open_include() {
  loc = cur0_prms->buffer + 2;
  if (!has_room_for_level()) return false;
  const std::optional<std::string> name = get_fname();
  if (!name) {
    err0_print(Origin::common, "Include file name not given");
    return false;
  }
  if (params.once_only && !is_first_inclusion(*name)) return false;
  const std::optional<std::string> change_name = get_fname();

  PRMS& level = prms[incl_depth + 1];
  // Without a second name on the line, the enclosing change file goes on through the included
  // file, from the change it has reached.
  level.change = cur_prms().change;
  if (!open_include_file(level.source, *name, "input", wt_style.ext_hduv)) return false;
  if (change_name) {
    use_own_change_file(level);
    if (!open_include_file(level.change->input, *change_name, "change", wt_style.ext_hchange))
      return false;
  }
  enter_next_level();
  return true;
}

void close_include() {
  // Both files belong to the level being left, so they are released before incl_depth drops.
  // cur0_prms still points to that level until the next line is delivered.
  cur_prms().source.fp.reset();
  cur_prms().own_change.input.fp.reset();
  --incl_depth;
  prn_where = true;
  print_in(wt_style.color_include_file, ")");
  flush_console();
}

// False for an inherited change file, which get_line must neither prime again nor check for
// completeness when the include ends.
bool has_own_change_file() { return cur_prms().change == &cur_prms().own_change; }

}  // namespace mavo
