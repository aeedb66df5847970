/*
 * Writes the limbo in a fixed order: overloaded operators by language, the style's opening text,
 * the texts of "@l", the author's own text and the style's closing text. Titles are TeX comments,
 * and the buffer is flushed after each so that the text behind it is not swallowed by the comment.
 * `copy_authors_limbo` copies character by character and hands each '@' to `obey_command`, which
 * stops it at the first section; the end of the input stops it too.
 */
#include "formatter/write/limbo.hpp"

#include <algorithm>
#include <string_view>

#include "core/bytes.hpp"
#include "core/format.hpp"
#include "core/input/state.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/style/parameters.hpp"
#include "formatter/operators.hpp"
#include "formatter/scan/control_codes.hpp"
#include "formatter/scan/line.hpp"
#include "formatter/texts.hpp"
#include "formatter/write/line_buffer.hpp"
#include "formatter/write/muted_files.hpp"

namespace mavo {
namespace {

constexpr std::size_t kLongestOverload = 999;

void out_title(std::string_view title) {
  out_buf.flush();
  out_str(nsprintf("%% --- %s ---", title));
  out_buf.flush();
}

bool has_overloads(Language language) {
  const auto is_overloaded = [&](const OP_ENTRY& entry) {
    return entry.lang_info[lan_num(language)].is_overloaded;
  };
  return std::ranges::any_of(all_operators(), is_overloaded);
}

// Each definition becomes one macro call, chosen by the operator's arity, with the spelling, the
// language code and the definition as arguments. The blank at its end gives the line buffer a
// place to break.
void out_overloads(Language language) {
  const std::string_view language_code = lang_codes[lan_num(language)];
  out_title(nsprintf("Overloaded operator definitions from @v for '%s'", language_code));
  for (const OP_ENTRY& entry : all_operators()) {
    const OP_INFO& info = entry.lang_info[lan_num(language)];
    if (!info.is_overloaded) continue;
    out_str(by_arity(info, "\\newunop", "\\newbinop", "\\newop"));
    out_composed(nsprintf("{%s}{%s}{%s} ", entry.op_spelling, language_code, info.defn),
                 kLongestOverload);
  }
  out_buf.flush();
}

void out_all_overloads() {
  // The flush happens once, and only if some language has overloads; languages without any get no
  // title either.
  if (std::ranges::any_of(kLanguages, has_overloads)) out_buf.flush();
  for (const Language language : kLanguages) {
    if (has_overloads(language)) out_overloads(language);
  }
}

void out_style_text(std::string_view key, std::string_view text) {
  if (text.empty()) return;
  out_title(nsprintf("Limbo text from style-file parameter `%s'", key));
  out_str(text);
  out_buf.flush();
}

// The first pass has left the texts of "@l" in the token memory, and nothing else.
void out_limbo_texts() {
  // Texts are numbered from 1, so an end of 1 means that there are none. The memory is cleared
  // only after the last has been written.
  const std::size_t end = tok_mem.mark().texts;
  if (end > 1) out_title("Limbo text from @l");
  for (std::size_t text = 1; text < end; ++text) {
    for (const Token token : tok_mem[static_cast<Text>(text)]) out(low_byte(token));
    out_buf.flush();
  }
  tok_mem.clear();
}

// With `loc` after an '@': obeys the command. False when it begins the first section.
bool obey_command() {
  // The letter is kept because "@z" is recognised by its letter, in either case, and not by its
  // code. It is passed over without output.
  const char letter = *loc;
  const Code command = take_control_code();
  if (command == code::new_module) return false;
  if (to_lower(letter) == 'z') return true;

  if (command == '@') {
    out('@');
  } else if (is_language_command(command)) {
    obey_language_command(command);
  } else if (command == code::begin_zundo) {
    params.N_mode = true;
    // All of `params` is copied, so settings made earlier in the limbo go along with `N_mode`.
    global_params = params;
  } else if (command == code::toggle_output) {
    out_skip();
  } else if (command == code::invisible_cmnt) {
    drop_rest_of_line();
  } else {
    err0_print(Origin::mavodoc, "Double @ required outside of sections");
  }
  return true;
}

void copy_authors_limbo() {
  for (;;) {
    // The character at `limit()` itself is still copied; the line ends only beyond it.
    if (loc > limit()) {
      // This has to precede `next_line`, since `fin_line` looks at the input line just copied to
      // decide whether an empty line is written.
      fin_line();
      if (!next_line()) return;
    }
    const char c = *loc++;
    if (c != '@') {
      out_copied(c);
    } else if (!obey_command()) {
      return;
    }
  }
}

}  // namespace

void copy_limbo() {
  out_all_overloads();
  out_style_text("limbo.begin", w_style.misc.limbo_begin);
  out_limbo_texts();
  out_str("\n% --- Beginning of user's limbo section ---");
  out_buf.flush();
  copy_authors_limbo();
  out_style_text("limbo.end", w_style.misc.limbo_end);
}

}  // namespace mavo
