/*
 * Prints what the grammar does while it reduces scraps. The public functions change nothing in the
 * translation: they read the shared `translation`, and each first compares `tracing` with the one
 * level it serves. For each rule, the output goes from the rule number through the categories in
 * the working sequence to the text of its last scraps. Categories, tokens and names are turned
 * into words by the small printing helpers, which the rule trace and the final report share where
 * both need them.
 */
#include "formatter/grammar/trace.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/aux_file.hpp"
#include "core/colors.hpp"
#include "core/console.hpp"
#include "core/input/state.hpp"
#include "core/messages.hpp"
#include "core/names.hpp"
#include "core/options/requests.hpp"
#include "core/program.hpp"
#include "formatter/grammar/window.hpp"

namespace mavo::grammar {
namespace {

// The levels are compared for equality, so level 2 does not include the report of level 1.
constexpr int kTraceIrreducible = 1;
constexpr int kTraceRules = 2;

// How much of the input line is shown.
constexpr std::size_t kContextLength = 40;

// Searched from the top by prn_cat. A new category needs a row here, or it shows up as UNKNOWN in
// the output.
constexpr std::pair<Category, std::string_view> kCategoryNames[] = {
    {cat::zero, "zero"},
    {cat::expr, "expr"},
    {cat::unop, "unop"},
    {cat::binop, "binop"},
    {cat::unorbinop, "unorbinop"},
    {cat::cast, "cast"},
    {cat::question, "?"},
    {cat::lbrace, "{"},
    {cat::rbrace, "}"},
    {cat::decl_hd, "decl_hd"},
    {cat::comma, ","},
    {cat::lpar, "("},
    {cat::rpar, ")"},
    {cat::lbracket, "["},
    {cat::rbracket, "]"},
    {cat::exp_op, "^^"},
    {cat::decl, "decl"},
    {cat::struct_hd, "struct_hd"},
    {cat::label, "label"},
    {cat::stmt, "stmt"},
    {cat::functn, "functn"},
    {cat::fn_decl, "fn_decl"},
    {cat::else_like, "else"},
    {cat::semi, ";"},
    {cat::colon, ":"},
    {cat::tag, "tag"},
    {cat::if_hd, "if_hd"},
    {cat::common_hd, "common_hd"},
    {cat::read_hd, "read_hd"},
    {cat::slashes, "slashes"},
    {cat::implicit_hd, "implicit_hd"},
    {cat::lproc, "#{"},
    {cat::rproc, "#}"},
    {cat::ignore_scrap, "ignore"},
    {cat::for_hd, "for_hd"},
    {cat::newline, "\n"},
    {cat::language_scrap, "@L"},
    {cat::do_like, "do"},
    {cat::for_like, "for"},
    {cat::if_like, "if"},
    {cat::int_like, "int"},
    {cat::case_like, "case"},
    {cat::sizeof_like, "sizeof"},
    {cat::struct_like, "struct"},
    {cat::typedef_like, "typedef"},
    {cat::define_like, "define"},
    {cat::common_like, "common"},
    {cat::read_like, "read"},
    {cat::entry_like, "entry"},
    {cat::implicit_like, "implicit"},
    {cat::built_in, "built_in"},
    {cat::Rdo_like, "Rdo"},
    {cat::endif_like, "endif"},
    {cat::end_like, "end"},
    {cat::END_like, "END"},
    {cat::go_like, "go"},
    {cat::no_order, "no_order"},
    {cat::until_like, "until"},
    {cat::IF_like, "IF"},
    {cat::IF_top, "IF_top"},
    {cat::else_hd, "else_hd"},
    {cat::ELSE_like, "ELSE"},
    {cat::space, "space"},
    {cat::LPROC, "LPROC"},
    {cat::UNOP, "$UNOP_"},
    {cat::BINOP, "$_BINOP_"},
    {cat::COMMA, "$_COMMA_"},
    {cat::_EXPR, "$_EXPR"},
    {cat::_EXPR_, "$_EXPR_"},
    {cat::EXPR_, "$EXPR_"},
    {cat::Decl_hd, "$Decl_hd"},
    {cat::program_like, "program"},
    {cat::CASE_like, "CASE"},
    {cat::modifier, "modifier"},
    {cat::class_like, "class"},
    {cat::op_like, "op"},
    {cat::new_like, "new_like"},
    {cat::proc_like, "proc"},
    {cat::private_like, "private"},
    {cat::slash_like, "slash"},
    {cat::fcn_hd, "fcn_hd"},
    {cat::END_stmt, "END_stmt"},
    {cat::huge_like, "huge"},
    {cat::imp_reserved, "imp_rsrvd"},
    {cat::extern_like, "extern"},
    {cat::while_do, "while"},
    {cat::template_, "template"},
    {cat::langle, "langle"},
    {cat::tstart, "tstart"},
    {cat::tlist, "tlist"},
    {cat::rangle, "rangle"},
    {cat::namespace_, "namespace"},
    {cat::virtual_, "virtual"},
    {cat::reference, "ref"},
};

// Layout tokens that have no readable character of their own. Any plain token that is not listed
// is printed as a character.
constexpr std::pair<Token, std::string_view> kTokenNames[] = {
    {tok::MATHBIN, "\\mathbin}"}, {tok::CCANCEL, "[ccancel]"}, {tok::CANCEL, "[cancel]"},
    {tok::INDENT, "[indent]"},    {tok::OUTDENT, "[outdent]"}, {tok::OPT, "[opt]"},
    {tok::BACKUP, "[backup]"},    {tok::BREAK, "[break]"},     {tok::FORCE, "[force]"},
    {tok::FFORCE, "[fforce]"},    {tok::QUIT, "[quit]"},       {tok::COMPONENT, "[component]"},
};

void prn_cat(Category category) {
  for (const auto& [known, name] : kCategoryNames) {
    if (known == category) return print_text(name);
  }
  print_text("UNKNOWN");
}

// The whole token is looked up before it is cut down to its low byte, because a layout token such
// as tok::FORCE would otherwise come out as a meaningless character.
void print_plain_token(Token token) {
  for (const auto& [known, name] : kTokenNames) {
    if (known == token) return print_text(name);
  }
  print_char(low_byte(token));
}

// The token must be of a kind that refers to a name, since its index goes into name_dir without a
// check. prn_text calls this for just those three kinds.
void print_name(std::string_view before, Token token, std::string_view after) {
  print_text(before);
  prn_id(name_dir[name_index(token)]);
  print_text(after);
}

// Goes one level deep only: a text inside the text is shown by its number and not followed, which
// keeps a trace line short. An identifier x, a plain + and a reference to text 57 give
// \\{x}+[[57]].
void prn_text(Text text) {
  for (const Token token : tok_mem[text]) {
    // Worked out for every token but used only for the two kinds that refer to a text. The cast
    // makes it fit the %u below.
    const auto number = static_cast<unsigned>(referenced_text(token));
    switch (kind_of(token)) {
      case TokenKind::plain: print_plain_token(token); break;
      case TokenKind::identifier: print_name("\\\\{", token, "}"); break;
      case TokenKind::reserved: print_name("\\&{", token, "}"); break;
      case TokenKind::module_name: print_name("<", token, ">"); break;
      case TokenKind::text: print("[[%u]]", number); break;
      case TokenKind::inner_text: print("|[[%u]]|", number); break;
    }
  }
}

// A plus stands for math and a minus for the other definite mode. An edge that can be either
// prints nothing, so a bare category name has no fixed mode on that side.
void print_mode(MathMode mode) {
  if (mode != MathMode::either) print_char(mode == MathMode::math ? '+' : '-');
}

// The categories, with a star at the window's position.
void print_working_sequence(const Window& window) {
  // Counts along with the loop to find the scrap at the position: with position 2, the third
  // category gets the star. If the position is past the end, no star appears.
  std::size_t index = 0;
  for (const Scrap& scrap : window.working()) {
    print_char(index++ == window.position() ? '*' : ' ');
    print_mode(scrap.mathness.left);
    prn_cat(scrap.cat);
    print_mode(scrap.mathness.right);
  }
  // The dots tell the reader that more scraps wait beyond the gap, so the sequence shown is not
  // all that is left.
  if (!window.unread().empty()) print_text("...");
}

// Shows the last two translations, or the only one. The span must not be empty, since back() is
// taken without a check.
void print_last_translations(std::span<const Scrap> scraps) {
  print_text(" ==\"");
  // The test also keeps size() - 2 from wrapping round, as the size is unsigned.
  if (scraps.size() > 1) {
    prn_text(indirect(scraps[scraps.size() - 2].trans));
    print_text("\" \"");
  }
  prn_text(indirect(scraps.back().trans));
  print_text("\"\n");
}

}  // namespace

void trace_start() {
  if (tracing != kTraceRules) return;
  warn("\nTracing after l. %u (language = %s):  ", cur0_prms->line,
       languages[lan_num(params.language)]);
  // The scanner may stand beyond the blank that ends the line.
  std::string_view context(cur0_prms->buffer, std::clamp(loc, cur0_prms->buffer, limit() + 1));
  // Cuts from the front, because the text nearest to the scanner matters most: of 100 characters
  // the first 60 go and the last 40 stay. The test also keeps the unsigned subtraction from
  // wrapping.
  if (context.size() >= kContextLength) {
    print_text("...");
    context.remove_prefix(context.size() - kContextLength);
  }
  print("%s\n", context);
}

// Has to be called after the rule has changed the window, since it prints the state it finds. Rule
// 12 at prototype depth 1 starts its line with "   12.1: ".
void trace_rule(unsigned rule) {
  if (tracing != kTraceRules) return;
  print("%5u", rule);
  if (translation.in_prototype != 0) print(".%i", translation.in_prototype);
  print_text(": ");
  print_working_sequence(translation.scraps);
  print_last_translations(translation.scraps.working());
}

void report_irreducible() {
  if (tracing != kTraceIrreducible) return;
  // A view of its own, so dropping the leading ignored scraps below leaves the window as it is.
  // Ignored scraps further on are kept and count as leftovers.
  std::span<const Scrap> scraps = translation.scraps.working();
  while (!scraps.empty() && scraps.front().cat == cat::ignore_scrap) scraps = scraps.subspan(1);
  // None or one left means that the reduction succeeded. An ignored scrap followed by a stmt is
  // therefore silent, while an expr followed by a semi is reported.
  if (scraps.size() < 2) return;

  warn("\nIrreducible scrap sequence in %s:", mod_trans("module", module_count));
  for (const Scrap& scrap : scraps) {
    print_char(' ');
    prn_cat(scrap.cat);
  }
}

}  // namespace mavo::grammar
