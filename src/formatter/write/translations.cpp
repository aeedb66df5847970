/*
 * Reads a frozen token text through a TextReader and writes TeX into out_buf. The Writer's main
 * loop holds one token of lookahead: a run writer consumes a whole run and hands back the token
 * that ended it, while any other token is written before the next one is fetched. Display code and
 * inner code both append a reference to a translation and then call make_output. The switches
 * output_on and strt_off and the current language are globals, so a change made by one writer
 * outlives it.
 */
#include "formatter/write/translations.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/input/state.hpp"
#include "core/names.hpp"
#include "core/params.hpp"
#include "core/scoped.hpp"
#include "formatter/grammar/prod.hpp"
#include "formatter/scan/state.hpp"
#include "formatter/scraps.hpp"
#include "formatter/write/line_buffer.hpp"
#include "formatter/write/module_names.hpp"
#include "formatter/write/muted_files.hpp"
#include "formatter/write/names.hpp"
#include "formatter/write/output_stack.hpp"
#include "formatter/write/parse.hpp"

namespace mavo {
namespace {

constexpr bool is_cancel(Token token) { return token == tok::CANCEL || token == tok::CCANCEL; }
constexpr bool is_layout(Token token) { return token >= tok::INDENT && token <= tok::FFORCE; }
// These range tests depend on the order of the token values, and write_break_run further takes the
// larger value as the stronger break.
constexpr bool is_break(Token token) { return token >= tok::BREAK && token <= tok::FFORCE; }

void out_layout(Token token) {
  out('\\');
  out(static_cast<char>('1' + token - tok::INDENT));
}

// Writes one macro per level, so -2 gives two OUTDENTs and 0 gives nothing.
void out_indentation(int levels) {
  for (int i = 0; i < std::abs(levels); ++i) out_layout(levels > 0 ? tok::INDENT : tok::OUTDENT);
}

void out_word(Token token, bool is_component) {
  const NAME_ENTRY& name = name_dir[name_index(token)];
  if (params.N_mode) return out_str(name.text);
  if (output_protect) out_str("\\protect");
  if (kind_of(token) == TokenKind::reserved) {
    out_str(reserved_font(name));
  } else {
    out_str(is_component ? ordinary_font(name) : identifier_font(name));
  }
  out_name(Spelling::escaped, name);
}

// Starts a new line of a display, unless the display has only just begun.
void out_line_break(Token strongest, int indentation, bool is_last) {
  if (out_buf.text().ends_with("\\QY\\QP")) return;
  out_indentation(indentation);
  if (strt_off && output_on && out_buf.text().ends_with("\\QP")) return out_buf.clear();
  if (!strt_off) out_layout(strongest);
  // The last break stays in the buffer, where end_display looks for its macro.
  if (!is_last) fin_line();
}

class Writer {
 public:
  explicit Writer(Text text) : reader_(text) {}

  void write_all() {
    Token token = reader_.get_output();
    while (token != tok::QUIT) {
      if (is_cancel(token)) {
        token = write_cancel_run(token);
      } else if (is_break(token)) {
        token = write_break_run(token);
      } else {
        // Must finish before the next token is fetched, since an instruction may read its own
        // operands from the same reader.
        write(token);
        token = reader_.get_output();
      }
    }
  }

 private:
  void write(Token token) {
    if (is_byte(token)) return write_byte(low_byte(token));
    if (kind_of(token) == TokenKind::plain) return obey(token);
    // Cleared even while output is off, so that the mark cannot reach a later name.
    const bool is_component = std::exchange(component_next_, false);
    if (!output_on) return;
    if (kind_of(token) == TokenKind::module_name) return out_md_name(name_dir[name_index(token)]);
    out_word(token, is_component);
  }

  void write_byte(char c) const {
    if (c == '\0') return;  // A token that the grammar has struck out.
    if (c == '*' && !in_comment_ && !in_meta_ && !params.N_mode) return out_str("\\ast ");
    out(c == kTypedSemicolon ? ';' : c);
    if (c == '\n' && in_meta_) out_buf.flush();
  }

  void obey(Token instruction) {
    switch (instruction) {
      case tok::BEGIN_LANGUAGE:
        params.lan_no = reader_.get_output();
        params.language = lan_enum(params.lan_no);
        break;
      case tok::copy_mode: in_comment_ = !in_comment_; break;
      case tok::META_TOGGLE: in_meta_ = !in_meta_; break;
      case tok::protect_code: output_protect = !output_protect; break;

      case tok::OUTPUT_OFF: output_on = false; break;
      case tok::OUTPUT_ON:
        strt_off = false;
        output_on = true;
        break;
      case tok::OUTPUT_SKIP:
        skip_file(read_string());
        strt_off = true;
        output_on = false;
        break;

      case tok::MATHBIN: out_str("\\mathbin{"); break;
      case tok::COMPONENT: component_next_ = true; break;
      default: write_layout(instruction);
    }
  }

  std::string read_string() {
    // A zero token ends the name and is consumed with it.
    std::string bytes;
    while (const Token token = reader_.get_output()) bytes += low_byte(token);
    return bytes;
  }

  // A paragraph has no use for layout.
  void write_layout(Token token) {
    const bool shown = reader_.mode() == TranslateMode::outer;
    if (shown) out_layout(token);
    if (token != tok::OPT) return;
    // The penalty is read even when nothing is shown; left in the text, it would be written as an
    // ordinary character.
    const Token penalty = reader_.get_output();
    if (shown) out(low_byte(penalty));
  }

  // Takes a token into a run, and returns what it adds to the indentation.
  int absorb(Token token) {
    if (token == tok::OPT) reader_.get_output();
    return token == tok::INDENT ? 1 : token == tok::OUTDENT ? -1 : 0;
  }

  // Both kinds of run return the token that ended them.
  Token write_cancel_run(Token cancel) {
    // Breaks in the run are lost and only net indentation survives: INDENT, FORCE, INDENT, OUTDENT
    // adds up to 1 and writes a single INDENT. Spaces are swallowed only after CCANCEL.
    int indentation = 0;
    Token token = reader_.get_output();
    while (is_layout(token) || (token == ' ' && cancel == tok::CCANCEL)) {
      indentation += absorb(token);
      token = reader_.get_output();
    }
    out_indentation(indentation);
    return token;
  }

  Token write_break_run(Token strongest) {
    // Taken before reading on, because fetching a token can move the reader into a text of another
    // mode.
    const TranslateMode mode = reader_.mode();
    int indentation = 0;
    Token token = reader_.get_output();
    // BACKUP stops the run and goes back to write_all, so it is handled after the break has been
    // written.
    while (token == ' ' || (is_layout(token) && token != tok::BACKUP)) {
      indentation += absorb(token);
      // BREAK, INDENT, space, FFORCE, OUTDENT comes down to a lone FFORCE with no indentation.
      if (is_break(token)) strongest = std::max(strongest, token);
      token = reader_.get_output();
    }

    // A cancel that follows a break also removes it, leaving the indentation.
    if (is_cancel(token)) {
      out_indentation(indentation);
    } else if (mode == TranslateMode::outer) {
      out_line_break(strongest, indentation, token == tok::QUIT);
    } else if (token != tok::QUIT && reader_.mode() == TranslateMode::inner) {
      // Inner code has no line breaks, so a run becomes one space, or nothing at the end of the
      // text.
      out(' ');
    }
    return token;
  }

  TextReader reader_;
  // Each writer starts outside comments, whatever the writer that led to it was doing.
  bool in_comment_ = false;
  bool in_meta_ = false;
  bool component_next_ = false;  // The next name is a component's.
};

// A display ends with its paragraph, so of a last line break only the vertical space is left.
void end_display() {
  if (out_buf.text().ends_with("\\6")) {
    out_buf.drop(2);
  } else if (out_buf.text().ends_with("\\7")) {
    out_buf.drop(2);
    out_str("\\QY");
  }
  out_str("\\par");
  fin_line();
}

}  // namespace

void make_output() { Writer(tok_mem.freeze()).write_all(); }

Code output_C() {
  const Scoped saved_control(next_control);
  const TokenMemory::Mark mark = tok_mem.mark();
  app(inner_text_ref(C_translate()));
  // Copied out because saved_control restores next_control on return.
  const Code ending = next_control;
  make_output();
  // Drops the inner code's tokens but keeps those appended before the mark; they must have been
  // written by now.
  tok_mem.rewind(mark);
  return ending;
}

void fin_C() {
  // The input may be inside a muted file by now, or out of one; the tokens know where that began.
  const Scoped muting(output_on);
  column_mode = false;
  app(tok::FORCE);
  app_scrap(cat::ignore_scrap, kNonMath);
  app(text_ref(translate(TranslateMode::outer)));
  make_output();
  end_display();
  forget_code();
}

void forget_code() {
  tok_mem.clear();
  scrp_info.clear();
}

}  // namespace mavo
