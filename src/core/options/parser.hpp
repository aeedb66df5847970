// The option parser, for the command line and for the language commands of a document.

#pragma once

#include <string_view>

#include "core/options/ini_file.hpp"

namespace mavo {

// Obeys the command line. Its file names go to `named_files`.
void do_args(const MergedArguments& arguments);

// Obeys a language command, with `loc` just after its letter: selects the language, obeys the
// options that follow as in "@n9[-k -n/]", and ends with `fin_language`.
void opt_args(char letter);

// Ends the run with `text` and the usage line.
[[noreturn]] void usage(std::string_view text);

}  // namespace mavo
