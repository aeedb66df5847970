/*
 * Picks the characters that mark a line as a comment, a line mark or a meta-comment: '!' for free
 * form, unless the style file says otherwise for the last two.
 */
#include "extractor/write/output_language.hpp"

#include "core/format.hpp"
#include "core/style/parameters.hpp"
#include "core/style/style.hpp"
#include "extractor/write/output_state.hpp"

namespace mavo {

char comment_char() {
  if (writing_free_form()) return '!';
  return begin_comment_char[lan_num(out_language)];
}

bool needs_free_form_default(std::string_view parameter) {
  return writing_free_form() &&
         !style_was_set(nsprintf("%s_%s", parameter, lang_codes[params.lan_no]));
}

char line_char() {
  return needs_free_form_default("line_char") ? '!' : t_style.line_char[params.lan_no];
}

// The name asked about and the field read must both follow in_version, or a header could take the
// message's setting.
std::string_view meta_prefix() {
  if (needs_free_form_default(output.in_version ? "meta_prefix_hdr" : "meta_prefix")) return "!";
  const T_META& meta = t_style.meta[params.lan_no];
  return output.in_version ? meta.hdr.prefx : meta.msg.prefx;
}

}  // namespace mavo
