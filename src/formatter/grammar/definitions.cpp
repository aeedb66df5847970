/*
 * Carries what the grammar learns about names back into the name directory, the index and the
 * scraps. A rule hands over a scrap or a name, the identifier is looked up among its tokens, and
 * the entry behind it is changed. Functions and types use the same kind of definition mark, which
 * holds a section number and a kind. The current section, language and translation mode are read
 * from global state, so they must be set before a rule runs.
 */
#include "formatter/grammar/definitions.hpp"

#include <span>
#include <vector>

#include "core/aux_file.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/style/parameters.hpp"
#include "formatter/grammar/window.hpp"
#include "formatter/scan/muting.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/xref/records.hpp"

namespace mavo::grammar {
namespace {

void mark_defined_here(DefinitionMark& mark, DefinitionKind kind) {
  mark.defd_module = static_cast<std::uint16_t>(module_count);
  mark.kind = kind;
}

// Scraps that were made before the name was known as a type.
void turn_into_type_words(std::span<Scrap> scraps, const NAME_ENTRY& name) {
  for (Scrap& scrap : scraps) {
    // Only the scrap's own first token counts here; unlike in make_underlined, text references are
    // not followed.
    if (scrap.cat != cat::expr || first_token(scrap.trans) != identifier_token(name.number)) {
      continue;
    }
    scrap.cat = cat::int_like;
    tok_mem[scrap.trans].front() = reserved_token(name.number);
  }
}

}  // namespace

NAME_ENTRY* first_id(Text text) {
  std::vector<Token> waiting = {text_ref(text)};  // The next token stands last.
  while (!waiting.empty() && waiting.back() != '(') {
    const Token token = waiting.back();
    waiting.pop_back();
    if (kind_of(token) == TokenKind::identifier) return &name_dir[name_index(token)];
    if (is_text_ref(token)) {
      const auto tokens = tok_mem[referenced_text(token)];
      // Pushed in reverse, so the first token of the nested text is popped next. For "f(x)" the f
      // comes off before the parenthesis; "(*f)" stops at once and gives null.
      waiting.insert(waiting.end(), tokens.rbegin(), tokens.rend());
    }
  }
  return nullptr;
}

void underline_xref(const NAME_ENTRY& name) {
  if (params.no_xref || (strt_off && !params.index_skipped)) return;
  identifier_info(name).xref.add_definition();
}

NAME_ENTRY* make_underlined(const Scrap& scrap) {
  const Token token = first_token(indirect(scrap.trans));
  if (kind_of(token) != TokenKind::identifier) return nullptr;
  NAME_ENTRY& name = name_dir[name_index(token)];
  underline_xref(name);
  return &name;
}

void defined_at(const NAME_ENTRY* name) {
  if (name == nullptr || !ok_to_define || translation.mode != TranslateMode::outer) return;
  DefinitionMark& mark = definition_mark(*name);
  // Zero means not defined yet, and a repeat within one section passes. On a conflict the earlier
  // mark stays as it was.
  if (mark.defd_module != 0 && mark.defd_module != module_count) {
    warn(
        "\n! (MAVODOC):  Implicit phase 2 declaration of `%s' at %s repeats or conflicts with "
        "previous declaration at %s.\n",
        name->text, mod_trans("module", module_count), mod_trans("module", mark.defd_module));
  } else if (w_style.misc.mark.fcn_name != 0) {
    mark_defined_here(mark, DefinitionKind::function);
  }
}

void make_reserved(const Scrap& scrap) {
  NAME_ENTRY* const name = first_id(scrap.trans);
  if (name == nullptr) return;
  DefinitionMark& mark = definition_mark(*name);
  if (mark.kind == DefinitionKind::DUV_macro || mark.kind == DefinitionKind::outer_macro) return;

  const auto working = translation.scraps.working();
  // The offset is a pointer difference, so the scrap must be an element of the working sequence,
  // not a copy.
  turn_into_type_words(working.subspan(static_cast<std::size_t>(&scrap - working.data())), *name);
  turn_into_type_words(translation.scraps.unread(), *name);
  name->cat[params.lan_no] = cat::int_like;
  name->reserved_langs.add(params.language);
  if (w_style.misc.mark.typedef_name != 0) mark_defined_here(mark, DefinitionKind::typedef_name);
}

}  // namespace mavo::grammar
