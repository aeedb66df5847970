#include "extractor/write/identifiers.hpp"

#include <optional>

#include "core/messages.hpp"
#include "core/translator.hpp"
#include "extractor/macros/macs.hpp"
#include "extractor/macros/predefined.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/token_store.hpp"
#include "extractor/write/decoder.hpp"
#include "extractor/write/deferred.hpp"
#include "extractor/write/output_stack.hpp"
#include "extractor/write/sink.hpp"

namespace mavo {
namespace {

// Blanks mean nothing in a FORMAT statement, where "I5" is two tokens.
void end_word() {
  output.out_state = params.in_format ? OutState::symbol : OutState::word;
  output.last_token = '\0';
}

void expand_keyword(const NAME_ENTRY& name) {
  const Expander expander = (*name.expanders)[params.lan_no];
  if (expander == nullptr) {
    confusion("possibly expand special", "Allegedly expandable keyword has no associated function");
  }
  expander();
}

// Lets the translator write what the name begins: a construct, or a label. Nothing if it is
// neither.
std::optional<Written> translate(const NAME_ENTRY& name) {
  if (output.in_cdir || output.meta_mode) return std::nullopt;
  if (name.expandable.contains(params.language) &&
      (params.translate_Rat || is_unroll(name.number))) {
    expand_keyword(name);
    return Written::construct;
  }
  if (!params.is_90 || !translating_ratfor()) return std::nullopt;

  const LabelCheck label = chk_lbl(name.number);
  if (label == LabelCheck::no_label) return std::nullopt;
  return label == LabelCheck::construct ? Written::construct : Written::token;
}

}  // namespace

Written x_identifier(NameNumber name) {
  if (const std::optional<Written> result = translate(name_dir[name])) {
    end_word();
    return *result;
  }
  if (is_deferred(name)) return Written::token;

  if (push_expansion(name)) {
    write_level();
  } else {
    out_word(name);
    if (output.no_expand) output.no_expand = output.mac_protected = false;
  }
  return Written::token;
}

// The expansion stands where the macro's name does, though its arguments may go on to other lines.
bool push_expansion(NameNumber name) {
  if (output.mac_protected || mac_lookup(name) == nullptr) return false;
  const SourceLine call = place_of_last_token();
  push_level(xmacro(name, cur_state().unread), call);
  return true;
}

void out_word(NameNumber name) {
  if (output.out_state == OutState::word && !params.N_mode) C_putc(' ');
  out_run(output_spelling(name));
  end_word();
}

}  // namespace mavo
