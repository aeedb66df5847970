/*
 * Parses the option words that need more than a flag, and stores the results in shared settings
 * such as `params`, `truncation` and `switch_settings`. Characters are consumed from the `Option`
 * as they are read, so the helpers must be called in the order in which the word is written.
 * `FR_args` acts on what follows the language letter, one switch to a call, while `ntrunc` and
 * `flags3` work through the rest of the word. Settings kept for each language are indexed by
 * `lan_num`.
 */
#include "core/options/compound.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/bytes.hpp"
#include "core/file_names.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/options/requests.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/translator.hpp"

namespace mavo {
namespace {

// Counts characters, not commands: `choose_echoed_commands` drops what lies beyond without a
// message.
constexpr std::size_t kMostAbbreviations = 20;
// Supplies the values that replace a rejected number in "-rg".
constexpr SwitchSettings kUsualSwitchSettings;

// Reads the mark that tells the two dialects of Fortran, or of Ratfor, apart.
Language take_dialect(Language of_77, Language of_90, Option& option) {
  // Without a mark the older dialect is taken: "n" and "n7" are the same, "n9" is Fortran 90.
  if (option.skip_all('7')) return of_77;
  return option.skip_all('9') ? of_90 : of_77;
}

// Reads a language's letter and dialect mark, as in "c++" and "n9"; `none` for another character.
Language take_language(Option& option) {
  // The letter is consumed even when the result is `none`, so a caller that wants to show it must
  // peek first.
  switch (to_lower(option.take())) {
    case 'c': return option.skip_all('+') ? Language::cpp : Language::c;
    case 'n': return take_dialect(Language::fortran, Language::fortran90, option);
    case 'r': return take_dialect(Language::ratfor, Language::ratfor90, option);
    case 'v': return Language::verbatim;
    case 'x': return Language::tex;
    default: return Language::none;
  }
}

void bad_loption(Language language, const Option& option) {
  // This is a warning, not an error, so by itself it leaves the exit status at 0.
  warn("! Invalid language option \"%s\" for %s.\n", option.plain_form(),
       is_fortran(language) ? "Fortran" : "Ratfor");
}

double take_ratio(Option& option) {
  const double ratio = option.take_real();
  // Zero is allowed. After a negative number the usual ratio is returned, and the caller stores it
  // over any ratio set earlier.
  if (ratio >= 0) return ratio;
  err0_print(Origin::common, "Invalid 'g' option: %s must be >= %.1f", "g_ratio", 0.0);
  return kUsualSwitchSettings.g_ratio;
}

std::int32_t take_count(std::string_view name, std::int32_t usual, Option& option) {
  const std::int32_t count = option.take_integer();
  if (count >= 1) return count;
  err0_print(Origin::common, "Invalid 'g' option: %s must be >= %d", name, 1);
  return usual;
}

// "-rg", as in "-rgR1.5M3S64".
void read_switch_settings(Option& option) {
  if (!Rat_OK("'g' command ignored")) return;

  // In "R1.5M3S64" each letter chooses a setting and its number is consumed with it: the ratio
  // becomes 1.5, the marginal cases 3 and the spread 64.
  while (!option.at_end()) {
    switch (const char letter = option.take(); to_lower(letter)) {
      case 'r': switch_settings.g_ratio = take_ratio(option); break;
      case 'm':
        switch_settings.marginal_cases =
            take_count("marginal_cases", kUsualSwitchSettings.marginal_cases, option);
        break;
      case 's':
        switch_settings.max_spread =
            take_count("max_spread", kUsualSwitchSettings.max_spread, option);
        break;
      default:
        // Only an unknown letter is reported; other characters are passed over in silence. The
        // loop goes on in both cases.
        if (is_letter(letter)) {
          err0_print(Origin::common, "Invalid 'g' option: parameter type '%c'", letter);
        }
    }
  }
}

// "-rk" and "-rK".
void choose_echoed_commands(bool except, const Option& option) {
  params.echo_except = except;
  // An empty list is stored as "*".
  abbrev_cmds = option.at_end() ? "*" : option.rest().substr(0, kMostAbbreviations);
}

// "->LANGUAGE=NAME".
void redirect_one_language(std::string_view name, Option& option) {
  // Kept for the message, since `take_language` consumes the letter.
  const char letter = option.peek();
  const Language language = take_language(option);
  if (language == Language::none) {
    return err0_print(Origin::common,
                      "Syntax error in output redirection command: '%c' is not a language", letter);
  }
  if (is_ratfor(language) && !Rat_OK("Redirection ignored")) return;

  if (in_formatter()) {
    err0_print(Origin::common,
               "Can't redirect MAVODOC's TeX output by individual languages. "
               "Use \"->\" or \"-=name.ext\"");
  }
  // An empty name stands for the standard output, so "c=" sends C there.
  params.out_fnames[lan_num(language)] = new_fname(name.empty() ? "stdout" : name);
}

void redirect_all_languages(std::string_view name) {
  const std::string_view file_name = new_fname(name);
  params.out_fnames.fill(file_name);
  // The formatter's own output has its name in `tex_fname`, so that must follow the entries for
  // the languages.
  if (in_formatter()) tex_fname = file_name;
}

}  // namespace

void FR_args(Language language, Option& option) {
  option.cant_negate();
  const bool fortran = is_fortran(language);
  const char language_letter = fortran ? 'N' : 'R';
  // A bare "-n" or "-r" selects the language, and "{" sets its filter; neither reaches the
  // switches below.
  if (option.at_end()) return ini_language(language_letter);
  if (option.peek() == '{') return set_filter(language, option);

  // The switches are those of the language in force, whichever that is.
  const std::size_t current = lan_num(params.language);
  switch (const char c = option.take()) {
    case '7':
    case '9':
      // "n9" stores true and "n7" false before the language is started with its letter.
      params.is_90 = c == '9';
      ini_language(language_letter);
      break;
    case '&':
    case '\\':
      if (fortran) params.free_form[current] = option.on();
      // The character that chose this case is itself stored as the continuation character, for
      // Ratfor as well; the free form is touched only for Fortran.
      params.cont_chars[current] = c;
      break;
    case ';': params.auto_semi[current] = option.on(); break;
    case '!': params.bang_cmnts[current] = option.on(); break;
    case '/': params.slash_cmnts[current] = option.on(); break;
    case ')': params.reverse_subs[current] = option.on(); break;
    case 'B':
    case 'b': params.number_blocks[current] = option.on(); break;
    case 'k': choose_echoed_commands(option.on(), option); break;
    case 'K': choose_echoed_commands(option.off(), option); break;
    case ':':
      // For Ratfor this switch, like 'p' below, is accepted without effect or message.
      if (fortran) params.label_line = option.off();
      break;
    case 'p':
      if (fortran) params.print_semis = option.on();
      break;
    case 'G':
    case 'g': fortran ? bad_loption(language, option) : read_switch_settings(option); break;
    default: bad_loption(language, option);
  }
}

void ntrunc(Option& option) {
  option.cant_negate();
  // If the first language is invalid, the early return leaves cutting switched off.
  params.truncating = false;
  do {
    // A digit in place of a language means the current one, as in "6". In "n=6{_}" Fortran gets
    // the length 6 and the filter "_", and the loop ends with the word.
    const Language language =
        is_digit(option.peek()) ? lan_enum(lan_num(params.language)) : take_language(option);
    if (language == Language::none) {
      return err0_print(Origin::common, "Invalid -t option.  Example:  `-tn=6{_}'");
    }
    option.skip('=');
    const auto length = static_cast<std::size_t>(option.take_digits());
    truncation.tr_max[lan_num(language)] = length;
    params.truncating = length != 0;
    set_filter(language, option);
  } while (!option.at_end());
}

void set_filter(Language language, Option& option) {
  // Without a brace the language keeps the filter it had.
  if (!option.skip('{')) return;
  // A missing "}" is not reported: the filter is then the rest of the word.
  truncation.filter_char[lan_num(language)] = option.take_while([](char c) { return c != '}'; });
  option.skip('}');
}

void flags3(bool value, Option& option) {
  // All four start at the opposite, then the letters flip what they name. With `value` false, "c"
  // turns off the contents and leaves the other three on.
  params.contents = params.make_index = params.module_list = params.index_unnamed = !value;
  for (char letter : option.at_end() ? "*" : option.rest()) {
    switch (letter) {
      case '*':
      // "*", which an empty list also means, does not cover `index_unnamed`; that needs its own
      // "u".
      case '/': params.contents = params.make_index = params.module_list = value; break;
      case 'C':
      case 'c': params.contents = value; break;
      case 'I':
      case 'i': params.make_index = value; break;
      case 'M':
      case 'm': params.module_list = value; break;
      case 'u': params.index_unnamed = value; break;
      default:
        err0_print(Origin::common, "'%c' is invalid argument for -x; must be element of set {*cim}",
                   letter);
    }
  }
  // Derived last, when the letters have settled both flags. The contents do not count here.
  params.no_xref = !params.make_index && !params.module_list;
}

void redirect_output(Option& option) {
  option.cant_negate();
  // A document's own redirection waits until output is being written.
  if (!doing_cmd_line && phase != 2) return;

  if (option.at_end()) {
    tex_fname = new_fname("stdout");
    return params.out_fnames.fill(tex_fname);
  }
  // While it writes its output, the formatter ignores a redirection to a named file; a bare "->"
  // has been handled above.
  if (in_formatter() && phase == 2) return;

  const std::string_view rest = option.rest();
  const std::size_t equals = rest.find('=');
  if (equals == std::string_view::npos) return redirect_all_languages(rest);
  // A leading "=" is only a separator: "=out.c" names "out.c" for all languages.
  if (equals == 0) return redirect_all_languages(rest.substr(1));
  // The first "=" divides the word, so a file name may contain others. The language is read from
  // `option`, which still stands at its start.
  redirect_one_language(rest.substr(equals + 1), option);
}

}  // namespace mavo
