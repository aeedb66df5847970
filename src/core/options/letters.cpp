/*
 * Turns one option word into settings. Control enters at the dispatcher at the end, which wraps
 * the word in an `Option`, takes its letter, and passes the rest to a handler or, for a letter
 * without a case of its own, to a table of plain switches. Handlers write straight into shared
 * globals such as `params`, `listings` and `style_sources`. Words are obeyed one at a time, and
 * later ones build on or replace what earlier ones left, so their order matters.
 */
#include "core/options/letters.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "core/allocator.hpp"
#include "core/bytes.hpp"
#include "core/console.hpp"
#include "core/file_names.hpp"
#include "core/input/state.hpp"
#include "core/language_switch.hpp"
#include "core/memory_table.hpp"
#include "core/messages.hpp"
#include "core/options/compound.hpp"
#include "core/options/option.hpp"
#include "core/options/requests.hpp"
#include "core/params.hpp"
#include "core/statement_labels.hpp"
#include "core/style/parameters.hpp"
#include "core/translator.hpp"

namespace mavo {
namespace {

// Switches.

enum class Turns { on, off };

// Any of `letters` turns `flag` on or off, and in the doubled form the other way.
struct Switch {
  std::string_view letters;
  Turns turns;
  bool* flag;
};

// A letter that has its own case in `obey_option` is not looked up here. A pair such as "Aa"
// accepts either case, while "F" and "f" are separate switches. With `Turns::off` the plain option
// clears the flag: "-B" makes `beeps` false and "--B" makes it true.
constexpr Switch kSwitches[] = {
    {"#", Turns::off, &params.line_info},     {"()", Turns::on, &params.paren_cont},
    {"+", Turns::off, &params.ops_allowed},   {".", Turns::off, &params.dot_ops},
    {"?", Turns::on, &params.semi_warnings},  {"[", Turns::off, &params.paren_brackets},
    {"\\", Turns::on, &params.cont_at_start}, {"Aa", Turns::on, &params.ascii_xlate},
    {"B", Turns::off, &params.beeps},         {"e", Turns::on, &params.ext_search},
    {"F", Turns::on, &params.temp_files},     {"f", Turns::off, &params.defd_marks},
    {"g", Turns::on, &params.trace_chars},    {"j", Turns::on, &params.once_only},
    {"k", Turns::on, &params.lc_keywords},    {"N", Turns::on, &params.N_mode},
    {"o", Turns::off, &params.overloads},     {"U", Turns::on, &params.lc_tokens},
    {"v", Turns::on, &params.keep_comments},
};

// The letters after "-H", "-T" and "-W".
constexpr Switch kHeaderSwitches[] = {
    {"r", Turns::off, &params.tidy_temps},
    {"x", Turns::on, &params.xref_quoted},
    {"X", Turns::on, &params.xref_includes},
};

// The letters after "-T" can be strung together: "-Tv%" clears both `version_hdr` and `tex_cmnts`.
constexpr Switch kExtractorSwitches[] = {
    {"D", Turns::on, &params.deferred_ok},
    {"v", Turns::off, &params.version_hdr},
    {"%", Turns::off, &params.tex_cmnts},
    {"#", Turns::off, &params.resync_lines},
};

// The `show_defs` flags start out true, so "-Wfm" hides formats and macros, and a later "--Wm"
// shows the macros again.
constexpr Switch kFormatterSwitches[] = {
    {"[", Turns::on, &params.bracket_macro},
    {"f", Turns::off, &params.show_defs.formats},
    {"F", Turns::off, &params.show_defs.upper_formats},
    {"l", Turns::off, &params.show_defs.limbo_texts},
    {"m", Turns::off, &params.show_defs.macros},
    {"d", Turns::off, &params.show_defs.outer_macros},
    {"v", Turns::off, &params.show_defs.operators},
    {"Ww", Turns::off, &params.show_defs.identifiers},
};

// Warns and returns false when `letter` is none of `switches`.
bool set_switch(std::span<const Switch> switches, char letter, const Option& option) {
  for (const auto& [letters, turns, flag] : switches) {
    if (!is_one_of(letter, letters)) continue;
    *flag = turns == Turns::on ? option.on() : option.off();
    return true;
  }
  option.bad_option();
  return false;
}

// An unknown letter draws a warning but does not stop the loop: "-Tq#" warns because of the 'q'
// and still clears `resync_lines`.
void set_switches(std::span<const Switch> switches, const Option& option) {
  for (char letter : option.rest()) set_switch(switches, letter, option);
}

// Entries of the other languages keep their values, so "-/" and "--/" leave the "//" comments of C
// alone.
void set_for_fortran_like(PerLanguage<bool>& flags, bool value) {
  for (Language language : kLanguages) {
    if (is_fortran_like(language)) flags[lan_num(language)] = value;
  }
}

// "-H"
void scan_headers(const Option& option) {
  for (char letter : option.rest()) {
    // An unknown letter ends the option before `scan_includes` is touched, though the letters
    // already read keep their effect. "-Hxr" sets `xref_quoted`, clears `tidy_temps` and then
    // turns the scan on; a bare "-H" goes straight to the scan.
    if (!set_switch(kHeaderSwitches, letter, option)) return;
  }
  params.scan_includes = option.on();
}

// "-i"
void skip_includes(const Option& option) {
  // Only the character after the letter counts. "-ix" sets both flags of its case, and "--ix"
  // clears both.
  switch (option.peek()) {
    case '\0': params.skip_I = option.on(); break;
    case 'x': params.skip_I = params.index_skipped = option.on(); break;
    case '!': params.ignore_I = option.on(); break;
    default: option.bad_option();
  }
}

// "-q"
void keep_ratfor(const Option& option) {
  // Changes `free_form` only for the language in force when the option is read. "-q" makes both
  // values false and "--q" makes both true.
  params.translate_Rat = params.free_form[lan_num(params.language)] = option.off();
}

// Languages.

void bad_lcmd(std::string_view kind, const Option& option) {
  err0_print(Origin::common, "Invalid language %s \"%s\"", kind, option.plain_form());
}

// "-c" and "-c++"
void choose_c(Option& option) {
  option.cant_negate();
  // Must precede `ini_language`, because this flag decides what the letter C means. For "-c++"
  // both pluses are taken here, which leaves the option at its end; a later plain "-c" sets the
  // flag back to false.
  params.is_Cpp = option.skip_all('+');
  if (option.at_end()) return ini_language('C');
  set_filter(params.is_Cpp ? Language::cpp : Language::c, option);
}

// "-r"
void choose_ratfor(Option& option) {
  if (Rat_OK("Language command ignored")) FR_args(Language::ratfor, option);
}

// "-Lv" and "-Lx"
void choose_text_language(Language language, Option& option) {
  option.cant_negate();
  if (option.at_end()) return ini_language(lang_codes[lan_num(language)].front());
  // The brace is looked at but not taken, so `set_filter` still finds it at the front of the rest.
  if (option.peek() != '{') return bad_lcmd("argument", option);
  set_filter(language, option);
}

// "-L": the letters that are options themselves mean just what they do as options.
void choose_language(Option& option) {
  // Taking the second letter leaves the option in the state that the handlers expect from
  // `obey_option`, so both spellings share them: "-Lc++" acts just like "-c++".
  switch (option.take()) {
    case 'C':
    case 'c': return choose_c(option);
    case 'N': params.N_mode = option.on(); return;
    case 'n': return FR_args(Language::fortran, option);
    case 'R':
    case 'r': return choose_ratfor(option);
    case 'V':
    case 'v': return choose_text_language(Language::verbatim, option);
    case 'X':
    case 'x': return choose_text_language(Language::tex, option);
    default: return bad_lcmd("command", option);
  }
}

// Macros and labels.

void define(std::string_view text) {
  // Serves "-m" and also the doubled "--u". The text is passed on whole, with any '=' still in it,
  // since `save_macro` does the splitting.
  if (text.empty()) return err0_print(Origin::common, "Missing id for 'm' option");
  if (!is_letter(text.front()) && !is_one_of(text.front(), "_$")) {
    return err0_print(Origin::common, "Macro definition may not start with '%c'; -m option ignored",
                      text.front());
  }
  save_macro("m", text);
}

// Serves "-u" and also "--m" with a name.
void undefine(std::string_view name) {
  if (name.empty()) return err0_print(Origin::common, "Missing identifier for `-u' option");
  save_macro("#undef", name);
}

// "-m"
void macro_option(const Option& option) {
  // These characters are tested before the doubled form, so "--m;" clears `defn_semi` and
  // undefines nothing. No macro is shut out by this, as `define` accepts neither as the start of a
  // name. A bare "--m" falls through to `define`, which reports the missing name.
  if (option.peek() == '4') {
    option.cant_negate();
    params.m4 = true;
  } else if (option.peek() == ';') {
    params.defn_semi = option.on();
  } else if (option.doubled() && !option.at_end()) {
    undefine(option.rest());
  } else {
    define(option.rest());
  }
}

// "-:", and the rest of "-d"
void set_first_label(Option& option) {
  option.cant_negate();
  // Without a digit nothing is taken and the default is used: "-d200" starts at 200, "-d" at
  // `kFirstAutomaticLabel`.
  std::int32_t first = is_digit(option.peek()) ? option.take_integer() : kFirstAutomaticLabel;
  if (first > kLargestLabel) {
    // Replaced before the message is printed, so that the message gives the label really used.
    first = kFirstAutomaticLabel;
    err0_print(Origin::common, "Starting DO number must be < 99999; assuming %u", first);
  }
  start_labels_at(first);
}

// Files and style.

// "-E"
void set_delimiter(const Option& option) {
  option.cant_negate();
  if (option.at_end()) {
    return err0_print(Origin::common, "Missing character after -E option; option ignored");
  }
  wt_style.ext_delimiter = option.peek();
}

// "-P"
void choose_processor(const Option& option) {
  // Only 'T' turns LaTeX mode off. A bare "-P" and an unknown letter both select it, the latter
  // with a message.
  params.latex_mode = option.peek() != 'T';
  if (!option.at_end() && !is_one_of(option.peek(), "LT")) {
    err0_print(Origin::common, "Option `-P' must be followed by L or T, not '%c'; LaTeX assumed",
               option.peek());
  }
}

// "-w"
void name_macro_package(const Option& option) {
  // Without a name this is a switch: "-w" clears `input_macros` and "--w" sets it. With a name the
  // extra hyphen makes no difference.
  if (option.at_end()) {
    params.input_macros = option.off();
  } else {
    ridivud = new_fname(option.rest());
  }
}

// "-z"
void name_style_file(const Option& option) {
  option.cant_negate();
  const std::string_view name = option.rest();
  // A name of exactly `kLongestFileName` characters passes, hence the "+ 1" in the message. A
  // longer one leaves the earlier style file in place.
  if (name.size() > kLongestFileName) {
    return err0_print(Origin::common, "Style file name too long; must be less than %d characters",
                      kLongestFileName + 1);
  }
  // "-z." stands for the default file behind a dot and `prefix_end_char`, which gives "./mavo.sty"
  // if that character is '/'.
  style_sources.style_file_name =
      name == "." ? nsprintf(".%c%s", prefix_end_char, kDefaultStyleFile) : std::string(name);
  style_sources.warn_if_absent = true;
}

// Traces.

// "-l", "-lFIRST", "-lFIRST:END"
void trace_lines(Option& option) {
  params.trace_input = option.on();
  if (option.at_end()) return;

  // The sign is read as part of the number but works as a flag: "-l-10:20" first gives a start of
  // -10, which the end of the function turns into 10 while it sets `trace_addrs`. "-l:20" reads no
  // start and keeps the present one.
  if (is_digit(option.peek()) || option.peek() == '-') {
    start_line = option.take_integer();
  } else if (option.peek() != ':') {
    return warn("! Option `-l' must be followed by integer.\n");
  }
  end_line = option.skip(':') ? option.take_integer() : std::numeric_limits<std::int32_t>::max();
  if (start_line < 0) {
    start_line = -start_line;
    params.trace_addrs = true;
  }
}

// "-s", "-sm", "-smSIZE"
void request_statistics(Option& option) {
  // "-sm500" goes through every step: it sets `statistics`, then `show_mem`, then a `show_size` of
  // 500. Without digits `show_size` keeps its value.
  params.statistics = option.on();
  if (option.at_end()) return;
  if (!option.skip('m')) return warn("! Option \"%s\" is invalid.\n", option.word());

  show_mem = option.on();
  if (is_digit(option.peek())) show_size = static_cast<std::uint32_t>(option.take_integer());
}

// Listings.

// "-h"
[[noreturn]] void help(const Option& option) {
  option.cant_negate();
  print(
      "! For help, please see the texinfo entry for MAVO or use options\n"
      " '-@' (query control codes),\n"
      " '-D' (query reserved words),\n"
      " '-y' (query memory allocations),\n"
      " '-Z' (query style-file parameters).\n");
  // Ends the run, which is why the 'h' case of `obey_option` has no break.
  wrap_up();
}

// "-@"
void request_control_codes(const Option& option) {
  // Repeated options add up: "-@a" and then "-@b" leave "ab". Even a bare "-@" gives the optional
  // a value, which marks the listing as requested.
  listings.at_codes = listings.at_codes.value_or("").append(option.rest());
  listings.info_option = true;
}

// The "ikr]" of "-D[ikr]".
void read_word_kinds(ReservedRequest& request, Option& option) {
  // Each pass takes one character, even an invalid one, so the loop must reach the ']' or the end
  // of the word. Kinds read before an error stay set.
  while (!option.skip(']')) {
    if (option.at_end()) {
      return err0_print(Origin::common,
                        "Missing ']' inserted after optional argument list to `-D'");
    }
    switch (to_lower(option.take())) {
      case 'i': request.intrinsic = true; break;
      case 'k': request.keyword = true; break;
      case 'r': request.reserved = true; break;
      default:
        err0_print(Origin::common, "Optional argument to `-D' must be one of 'i', 'k', or 'r'");
    }
  }
}

// "-D"
void request_reserved_words(Option& option) {
  // Starts from the previous request, so kinds accumulate while the prefix is replaced: "-D[i]a"
  // and then "-D[k]b" ask for intrinsics and keywords that begin with "b".
  ReservedRequest request = listings.rsrvd.value_or(ReservedRequest());
  if (option.skip('[')) {
    read_word_kinds(request, option);
  } else if (!option.at_end() && option.peek() != '*' && !is_letter(option.peek())) {
    // Returns before anything is stored, so an earlier "-D" stays as it was.
    return err0_print(Origin::common,
                      "Either nothing, a letter, '*', or '[' must follow `-D'; option ignored");
  }
  request.prefix = option.rest();
  // `rest()` takes nothing, so this still tells whether a prefix was given.
  if (option.at_end()) request.reserved = true;
  listings.rsrvd = request;
  listings.info_option = true;
}

// "-Z"
void request_style(const Option& option) {
  listings.prn_style_defaults = option.on();
  listings.style_args = option.rest();
  listings.info_option = true;
}

void list_row(const MEM_ENTRY& row) {
  // The size is widened before the multiplication, so that the byte count is formed in 64 bits.
  // The extra blank after a one-letter name keeps the columns in line.
  print(" \"%s\"%s x %d byte(s):  min = %u, current = %u [%u byte(s)], max = %u.\n", row.abbrev,
        row.abbrev.size() == 1 ? " " : "", row.unit_size, row.min, row.nunits,
        std::int64_t{row.unit_size} * row.nunits, row.max);
}

// "-y", "-yROW", "-yROWCOUNT"
void memory_option(Option& option) {
  option.cant_negate();
  listings.info_option = true;
  if (option.at_end()) {
    print("Default memory allocation parameters:\n");
    std::ranges::for_each(mem, list_row);
    return;
  }

  const std::string_view abbrev = option.take_while(is_letter);
  // With digits the count goes to `msearch` and no row is printed. Without them `msearch` gets 0,
  // and the row is listed if there is one.
  if (is_digit(option.peek())) {
    // By the time that a document gives options, the tables have been made.
    if (doing_cmd_line) msearch(abbrev, static_cast<std::uint64_t>(option.take_digits()));
  } else if (const MEM_ENTRY* row = msearch(abbrev, 0)) {
    list_row(*row);
  }
}

}  // namespace

void obey_option(std::string_view word, std::string& style_lines) {
  Option option(word);
  switch (const char letter = option.take()) {
    case '!': set_for_fortran_like(params.bang_cmnts, option.on()); break;
    case '/': set_for_fortran_like(params.slash_cmnts, option.on()); break;
    case '1':
    // The digit itself is the level, so "-2" stores 2.
    case '2': tracing = letter - '0'; break;
    case ':': set_first_label(option); break;
    case '=':
    case '>': redirect_output(option); break;
    case '@': request_control_codes(option); break;
    case 'b': set_for_fortran_like(params.number_blocks, option.on()); break;
    case 'C':
    case 'c': choose_c(option); break;
    case 'D': request_reserved_words(option); break;
    case 'd':
      params.do_labels = option.on();
      set_first_label(option);
      break;
    case 'E': set_delimiter(option); break;
    case 'H': scan_headers(option); break;
    case 'h': help(option);
    case 'I': more_includes(option.rest()); break;
    case 'i': skip_includes(option); break;
    case 'L': choose_language(option); break;
    case 'l': trace_lines(option); break;
    case 'M':
    case 'm': macro_option(option); break;
    case 'n': FR_args(Language::fortran, option); break;
    case 'P': choose_processor(option); break;
    // The caller chooses the string, and with it whether the line comes before or after the style
    // file.
    case 'p': style_lines += nsprintf("%s \n", option.rest()); break;
    case 'q': keep_ratfor(option); break;
    case 'R':
    case 'r': choose_ratfor(option); break;
    case 's': request_statistics(option); break;
    case 'T': set_switches(kExtractorSwitches, option); break;
    case 't': ntrunc(option); break;
    // The mirror image of "-m": here the doubled form defines and the plain one undefines.
    case 'u': option.doubled() ? define(option.rest()) : undefine(option.rest()); break;
    case 'W': set_switches(kFormatterSwitches, option); break;
    case 'w': name_macro_package(option); break;
    // The two letters are opposites, so "--X" passes the same value as "-x", and "--x" the same as
    // "-X".
    case 'X': flags3(option.on(), option); break;
    case 'x': flags3(option.off(), option); break;
    case 'y': memory_option(option); break;
    case 'Z': request_style(option); break;
    case 'z': name_style_file(option); break;
    default: set_switch(kSwitches, letter, option);
  }
}

}  // namespace mavo
