// The words that the option parser is given, and the echo of the command line.

#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mavo {

// A command line as `main` receives it, with the program's name first.
using CommandLine = std::span<const char* const>;

// The command line between the words of the initialisation file. Later words override earlier ones.
struct MergedArguments {
  std::vector<std::string> early;  // The file's words that begin with '-' or '+'.
  std::vector<std::string> late;   // The command line, then the file's other words.
};

// Reads the initialisation file, and starts the list of include directories from the environment.
MergedArguments set_args(CommandLine command_line);

// The command line as the head of an output file shows it.
std::string cmd_line(CommandLine command_line);

// At most `longest` characters of a name, in the formatter with TeX's special characters escaped.
std::string esc_file_name(std::string_view name, std::size_t longest = 255);

}  // namespace mavo
