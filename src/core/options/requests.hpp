// What the options ask for besides the switches of `params`: the settings that hold for the whole
// run. These are plain records; the option parser fills them.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/languages.hpp"

namespace mavo {

// The words of the command line that are no options. A "-" has become "stdin".
struct NamedFiles {
  bool found_duv = false;
  bool found_change = false;
  std::string duv_name;     // As it was given.
  std::string change_name;  // With its extension; empty when there is none.
};

inline NamedFiles named_files;

// The TeX file, and the macro package that "-w" names; see `new_fname`.
inline std::string_view tex_fname;
inline std::string_view ridivud;

// The echo of the command line, for the heads of the output files.
inline std::string cmd_ln_buf;

// Option "-D": the names to list, and what to tell of them. With no kind chosen, it is everything.
struct ReservedRequest {
  std::string prefix;  // After a '*' if all languages are meant.
  bool intrinsic = false;
  bool keyword = false;
  bool reserved = false;
};

struct ListingRequests {
  bool info_option = false;               // Some listing was asked for, so no document is needed.
  std::optional<ReservedRequest> rsrvd;   // "-D"
  std::optional<std::string> at_codes;    // "-@": the characters to list.
  std::optional<std::string> style_args;  // "-Z": how the keywords to list begin...
  bool prn_style_defaults = false;        // ...and whether their defaults are listed too.
};

inline ListingRequests listings;

inline constexpr std::string_view kDefaultStyleFile = "mavo.sty";

// The style input, in the order in which it is read.
struct StyleSources {
  std::string early_lines;  // The "-p" options that precede the command line, a line each.
  std::string style_file_name{kDefaultStyleFile};
  bool warn_if_absent = false;  // Option "-z" named that file.
  std::string late_lines;       // The other "-p" options.
};

inline StyleSources style_sources;

// The predefined macros and the options "-m" and "-u", as lines of a definition part run together:
// "@m NAME TEXT @#undef NAME ". The extractor reads them before the document's own definitions.
inline std::string saved_macros;

// Adds "@command text " to them. In a definition (the command "m"), NAME=TEXT means NAME TEXT.
void save_macro(std::string_view command, std::string_view text);

// Option "-t": identifiers lose the characters of `filter_char` and are cut to `tr_max`, unless
// that is 0.
struct Truncation {
  PerLanguage<std::size_t> tr_max{};
  PerLanguage<std::string> filter_char = {"", "_", "_", "", "", "", "_", "_"};
};

inline Truncation truncation;

// Options "-rk" and "-rK": the letters of the Ratfor commands to which `echo_except` applies.
inline std::string abbrev_cmds;

// Option "-rg": when a Ratfor switch becomes a computed GOTO rather than a chain of IFs.
struct SwitchSettings {
  double g_ratio = 2.0;
  std::int32_t marginal_cases = 5;
  std::int32_t max_spread = 128;
};

inline SwitchSettings switch_settings;

// Options "-1" and "-2": how much of its grammar's work the formatter shows.
inline int tracing = 0;

}  // namespace mavo
