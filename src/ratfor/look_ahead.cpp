#include "ratfor/look_ahead.hpp"

#include <iterator>
#include <string_view>

#include "core/bytes.hpp"
#include "core/names.hpp"
#include "core/params.hpp"
#include "extractor/token_store.hpp"
#include "extractor/write/decoder.hpp"
#include "extractor/write/deferred.hpp"
#include "extractor/write/identifiers.hpp"
#include "extractor/write/marks.hpp"
#include "extractor/write/output_stack.hpp"
#include "ratfor/constructs.hpp"

namespace mavo::ratfor {
namespace {

constexpr Token kEnd(TokenKind::byte, {&tok::kErased, 1});

enum class Reach { anywhere, this_section };

// The depth of the level that must not be left. At 0, the stack is empty.
std::size_t fence = 0;

// The commands that, like marks, only change how the code is written. A look ahead carries them out
// on its way, wherever it may reach.
constexpr char kMarkCommands[] = {escape::kLineInfo, escape::kPlainText, escape::kNModeText};
constexpr std::string_view kMarkEscapes(kMarkCommands, std::size(kMarkCommands));

bool is_mark(Token token) {
  return token.kind() == TokenKind::section_mark || token.kind() == TokenKind::line_mark ||
         (token.kind() == TokenKind::escape && is_one_of(token.operand(), kMarkEscapes));
}

bool leads_to_language(Token token, Language language) {
  return token.kind() == TokenKind::escape && static_cast<Language>(token.operand()) == language;
}

// The first token of a text that is more than a mark or the end of a line.
Token first_of_substance(std::string_view tokens) {
  for (; !tokens.empty(); tokens.remove_prefix(first_unit(tokens).size())) {
    const Token token = first_unit(tokens);
    if (!is_mark(token) && !token.is(tok::kNewline)) return token;
  }
  return kEnd;
}

// A section of the unnamed module begins in the document's language, and may begin with a command
// that leads back to the language of the one before.
bool next_section_changes_language() {
  const OUTPUT_STATE& level = cur_state();
  if (level.cur_repl == nullptr || level.repl_name != kUnnamedModule) return false;
  const TEXT_INFO* following = level.cur_repl->text_link;
  if (following == nullptr || !following->starts_module) return false;
  return global_params.language != params.language &&
         !leads_to_language(first_of_substance(following->tokens), params.language);
}

bool leave_level(Reach reach) {
  if (output_depth() == fence) return false;
  if (reach == Reach::this_section && next_section_changes_language()) return false;
  return finish_level();
}

void carry_out(Token token) {
  skip(token);
  write_token(token);
}

// The next three deal with the token at the front, unless it is one for the caller to see.

bool pass_identifier(Token token) {
  const NameNumber name = token.name();
  if (macros_held || name_dir[name].expandable.contains(params.language)) return false;
  skip(token);
  if (is_deferred(name) || push_expansion(name)) return true;
  cur_state().put_back(token);
  return false;
}

bool pass_escape(Token token, Reach reach) {
  if (token.operand() == escape::kNoExpand) return false;
  if (is_mark(token)) {
    carry_out(token);
    return true;
  }
  if (reach == Reach::this_section) {
    if (!leads_to_language(token, innermost().language)) return false;
    carry_out(token);
    return true;
  }

  // A construct stays in one file and one language. But a new section begins in the document's
  // language, and may need a command to get back to that of the construct.
  const auto language = static_cast<Language>(token.operand());
  const bool leads_back = language == innermost().language && language != params.language;
  if (open_constructs().empty() || leads_back) {
    carry_out(token);
  } else {
    skip(token);
  }
  return true;
}

bool pass(Token token, Reach reach) {
  if (token.is(tok::kErased)) {
    skip(token);
    return true;
  }
  switch (token.kind()) {
    case TokenKind::identifier: return pass_identifier(token);
    case TokenKind::escape: return pass_escape(token, reach);
    case TokenKind::module_reference:
    case TokenKind::section_mark:
    case TokenKind::line_mark: carry_out(token); return true;
    default: return false;
  }
}

Token next_token(Reach reach) {
  for (;;) {
    const std::string_view unread = cur_state().unread;
    if (unread.empty()) {
      if (!leave_level(reach)) return kEnd;
    } else if (const Token token = first_unit(unread); !pass(token, reach)) {
      return token;
    }
  }
}

}  // namespace

Token peek() { return next_token(Reach::anywhere); }

Token peek_beyond() { return next_token(brace_level > 0 ? Reach::anywhere : Reach::this_section); }

Token peek_after_construct() {
  const MarksHeldBack marks;
  return peek_beyond();
}

Token glance() {
  const std::string_view unread = cur_state().unread;
  return unread.empty() ? kEnd : first_unit(unread);
}

void skip(Token token) { cur_state().unread.remove_prefix(token.size()); }

bool accept(char token) {
  const Token next = peek();
  if (next.is(token)) skip(next);
  return next.is(token);
}

void insert(std::string_view tokens) { push_level(tokens); }

bool is_comment(Token token) {
  return token.is_string() &&
         (token.contents().starts_with('\n') || token.contents().starts_with(tok::kBeginMeta));
}

SavedTextReader::SavedTextReader(std::string_view text) : fence_(fence) {
  push_level(text);
  fence = output_depth();
}

SavedTextReader::SavedTextReader(std::string_view text, const LineNotes& lines) : fence_(fence) {
  push_level(text, lines);
  fence = output_depth();
}

SavedTextReader::~SavedTextReader() { pop_level(); }

bool in_saved_text() { return fence != 0; }

}  // namespace mavo::ratfor
