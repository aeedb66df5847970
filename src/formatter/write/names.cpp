/*
 * Chooses the fonts of names and writes names, their marks and references to sections. The font
 * functions return the macro that a caller writes ahead of `out_name`; they fall through from
 * intrinsic to keyword to ordinary names, according to the current language. `out_reference` and
 * `out_mod` both add the mark of a changed section, but only the first wraps the number in the
 * style's index macros.
 */
#include "formatter/write/names.hpp"

#include <algorithm>
#include <functional>
#include <string>

#include "core/bytes.hpp"
#include "core/format.hpp"
#include "core/input/state.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/style/parameters.hpp"
#include "formatter/scan/tex_escapes.hpp"
#include "formatter/write/line_buffer.hpp"
#include "formatter/xref/records.hpp"

namespace mavo {
namespace {

// A single capital is not a word in capitals.
bool in_capitals(const NAME_ENTRY& name) {
  return name.text.size() > 1 && identifier_info(name).all_caps;
}

// Outside TeX code, a name that begins with a backslash is a formula of the author's.
void out_escaped(std::string_view text) {
  static constexpr ByteClass kSpecial(is_tex_special);
  if (std::ranges::none_of(text, std::cref(kSpecial))) return out_str(text);

  const bool is_formula = text.starts_with('\\') && params.language != Language::tex;
  if (is_formula) out('$');
  char previous = '\0';
  for (const char c : text) {
    // Inside a formula, backslashes, braces and whatever follows a backslash are left as the
    // author's markup; other special characters are still escaped. Thus the '_' of `\_x` gets no
    // second backslash.
    const bool is_markup = is_formula && (is_one_of(c, "\\{}") || previous == '\\');
    if (is_tex_special(c) && !is_markup) out('\\');
    out(c);
    previous = c;
  }
  if (is_formula) out('$');
}

void out_definition_mark(const DefinitionMark& mark) {
  if (!params.defd_marks || mark.defd_module == 0) return;
  if (output_protect) out_str("\\protect");
  // The current value of `module_count` is written as 0: with a count of 9, section 7 gives 7 and
  // section 9 gives 0.
  out_str(nsprintf("\\QIN%d{%d}", static_cast<int>(mark.kind),
                   mark.defd_module == module_count ? 0 : mark.defd_module));
}

void out_change_mark(unsigned section) {
  if (chngd_module[section]) out_str("\\*");
}

}  // namespace

std::string_view reserved_font(const NAME_ENTRY& name) {
  const FORMAT& format = w_style.misc.format;
  return in_capitals(name) ? format.RESERVED : format.reserved;
}

std::string_view identifier_font(const NAME_ENTRY& name) {
  const FORMAT& format = w_style.misc.format;
  if (name.intrinsic_langs.contains(params.language)) return format.intrinsic;
  if (name.keyword_langs.contains(params.language)) {
    return in_capitals(name) ? format.KEYWORD : format.keyword;
  }
  return ordinary_font(name);
}

std::string_view ordinary_font(const NAME_ENTRY& name) {
  const FORMAT& format = w_style.misc.format;
  const bool capitals = in_capitals(name);
  // The length is tested before the kind, so a macro of one character gets the font of short
  // names.
  if (name.text.size() == 1) return format.short_id;
  switch (definition_mark(name).kind) {
    case DefinitionKind::DUV_macro: return capitals ? format.DUV_MACRO : format.DUV_macro;
    case DefinitionKind::outer_macro: return capitals ? format.OUTER_MACRO : format.outer_macro;
    default: return capitals ? format.ID : format.id;
  }
}

void out_name(Spelling spelling, const NAME_ENTRY& name) {
  // The braces make the whole name the argument of a font macro written before it; a single
  // character needs none.
  const bool braced = name.text.size() > 1;
  if (braced) out('{');
  if (spelling == Spelling::escaped) {
    out_escaped(name.text);
  } else {
    out_str(name.text);
  }
  if (braced) out('}');

  // The replacement is written as TeX, without escapes, behind the closed braces, and the
  // definition mark comes last.
  if (const auto& replacement = identifier_info(name).wv_macro) {
    out_str("\\QTeX{");
    out_str(replacement->text);
    out('}');
  }
  out_definition_mark(definition_mark(name));
}

void out_mod(unsigned section) {
  out_str(std::to_string(section));
  out_change_mark(section);
}

void out_reference(unsigned section) {
  const INDEX& style = w_style.index;
  out_str(style.encap_prefix);
  out_str(style.encap_infix);
  out_str(std::to_string(section));
  out_str(style.encap_suffix);
  out_change_mark(section);
}

void footnote(Footnote kind, std::span<const unsigned> sections) {
  const std::size_t count = sections.size();
  if (count == 0) return;

  fin_line();
  out_str("\\Q");
  // The value of `kind` is the character that completes the macro's name.
  out(static_cast<char>(kind));
  out_str(count > 1 ? " sections~" : " section~");
  for (std::size_t i = 0; i < count; ++i) {
    // Without the style's additions, one section gives "section~4.", two give "sections~4 and~7."
    // and three give "sections~4, 7, and~9.".
    if (i > 0) out_str(count > 2 ? ", " : " ");
    if (i > 0 && i + 1 == count) out_str("and~");
    out_reference(sections[i]);
  }
  out('.');
  fin_line();
}

}  // namespace mavo
