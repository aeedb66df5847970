/*
 * Reads the label lines of the auxiliary file into a table indexed by section number, from which
 * messages later take a section's number and page. Each line is split into fields, stored, and
 * compared with the section before it to find groups that share a page. Outside LaTeX mode, or
 * without the file, the table stays empty and messages fall back to the bare section number.
 */
#include "core/aux_file.hpp"

#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/allocator.hpp"
#include "core/console.hpp"
#include "core/file_names.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/progress.hpp"
#include "core/style/parameters.hpp"
#include "platform/paths.hpp"

namespace mavo {
namespace {

constexpr std::string_view kLabelCommand = "\\Newlabel";
constexpr std::size_t kLongestLine = 199;

// The sections that begin on one page form a group.
struct SectionPlace {
  std::string secno;  // LaTeX's number; empty when the section has no line.
  std::uint16_t page = 0;
  std::uint16_t group = 0;  // The section before the first of the group.
  bool shared = false;      // The group has other sections.
};

std::vector<SectionPlace> sect_info;

struct Label {
  std::uint16_t section;
  SectionPlace place;
};

// Takes a field off the front of `text`: `punctuation` characters, then everything up to a '}'.
std::string_view take_field(std::string_view& text, std::size_t punctuation) {
  // The punctuation is counted, not checked. The closing '}' stays in `text`, so the next call
  // must count it too; without a '}' the field is all that is left.
  text.remove_prefix(std::min(punctuation, text.size()));
  const std::string_view field = text.substr(0, text.find('}'));
  text.remove_prefix(field.size());
  return field;
}

std::uint16_t number_in(std::string_view field) {
  unsigned number = 0;
  // Digits are read up to the first other character; a field that starts with none leaves 0.
  std::from_chars(field.data(), field.data() + field.size(), number);
  return static_cast<std::uint16_t>(number);
}

// Reads "{section}{{secno}{page}}{group}".
std::optional<Label> parse_label(std::string_view text) {
  // For "{3}{{2.1}{4}}{2}" the calls skip "{", "}{{", "}{" and "}}{", and yield 3, 2.1, 4 and 2.
  const std::string_view section = take_field(text, 1);
  const std::string_view secno = take_field(text, 3);
  const std::string_view page = take_field(text, 2);
  const std::string_view group = take_field(text, 3);
  if (section.empty() || secno.empty() || page.empty() || group.empty()) return std::nullopt;
  return Label{number_in(section), {std::string(secno), number_in(page), number_in(group)}};
}

void store(Label label) {
  if (label.section >= row_count("m")) overflow("sections", "m");
  // Growing can move the elements, so it comes before any reference is taken. Sections skipped on
  // the way get an empty secno.
  if (label.section >= sect_info.size()) sect_info.resize(label.section + 1U);
  SectionPlace& place = sect_info[label.section] = std::move(label.place);
  if (label.section == 0) return;
  SectionPlace& previous = sect_info[label.section - 1U];
  // A skipped section has group 0 and would match a real group 0 but for the secno test. Only the
  // predecessor is compared, so sections must arrive in ascending order to be marked as shared.
  if (!previous.secno.empty() && previous.group == place.group)
    previous.shared = place.shared = true;
}

std::string aux_name(std::string_view tex_name) {
  // The search starts behind the directory, so with '.' as delimiter "out.d/doc.tex" gives
  // "out.d/doc.aux".
  const std::size_t delimiter =
      tex_name.find(wt_style.ext_delimiter, platform::directory_of(tex_name).size());
  std::string name = nsprintf("%s%caux", tex_name.substr(0, delimiter), wt_style.ext_delimiter);
  if (name.size() > kLongestFileName) overflow("aux_file_name+n");
  return name;
}

// Tells the sections of a group apart: 'a' is the first.
std::string letter_in_group(unsigned section, const SectionPlace& place) {
  // With group 4, section 5 gives 'a' and section 6 gives 'b'; from the 27th section on the letter
  // is '?'.
  const char letter = static_cast<char>(section - place.group + 'a' - 1);
  if (!place.shared || letter == '\0') return {};
  return {letter > 'z' ? '?' : letter};
}

}  // namespace

void read_aux(std::string_view tex_name) {
  if (!params.latex_mode) return;
  std::string name = aux_name(tex_name);
  const std::unique_ptr<platform::FileReader> file = xopen(name);
  if (!file) return print("(No %s file.)\n", name);

  reading(name, true);
  for (int line_number = 1; !file->at_end(); ++line_number) {
    const std::string_view line = file->read_line(kLongestLine).text;
    if (!line.starts_with(kLabelCommand)) continue;
    std::optional<Label> label = parse_label(line.substr(kLabelCommand.size()));
    if (!label) {
      // Ends the reading, but the sections stored so far remain in use.
      return err0_print(Origin::common, "Invalid \\\\Newlabel format in %s file, line %d", name,
                        line_number);
    }
    store(std::move(*label));
  }
}

std::string mod_trans(std::string_view prefix, unsigned section) {
  if (section >= sect_info.size() || sect_info[section].secno.empty())
    return nsprintf("%s %d", prefix, section);
  const SectionPlace& place = sect_info[section];
  return nsprintf("%s %d (sect. %s, p. %d%s)", prefix, section, place.secno, place.page,
                  letter_in_group(section, place));
}

}  // namespace mavo
