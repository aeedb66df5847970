// File names: finding an input file, and composing the names of the output files.

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/languages.hpp"
#include "platform/files.hpp"

namespace mavo {

inline constexpr std::size_t kLongestFileName = 199;

// The separator that the programs put between a directory and a name.
inline constexpr char prefix_end_char = '\\';

// The document's directory with its last separator (or nothing), and its base name.
inline std::string dvprefix;
inline std::string dvflnm0;

// The directories searched for include files, and the way to add some (separated by ':').
inline std::vector<std::string> incl;
void more_includes(std::string_view directories);

// Opens an input file, in the first of `directories` that has it if any are given. An empty name
// is the null device and "stdin" the standard input. Under option "-e" a name without an extension
// tries each of `extensions`, and `name` takes the one that was found. Null on failure.
std::unique_ptr<platform::FileReader> xopen(std::string& name,
                                            std::span<const std::string> directories = {},
                                            std::span<const std::string> extensions = {});

// Expands a leading "VARIABLE:", and puts a name without a directory in the document's.
std::string add_prefix(std::string_view name);

// The file's name in the directory that an environment variable names, or else in the document's.
std::string mk_fname(std::string_view variable, bool warn_if_unset, std::string_view file_name);

// Composes an output file's name, and has the hook `was_opened` keep it for the rest of the run.
std::string_view new_fname(std::string_view name, std::optional<std::string_view> extension = {});

// Names a language's output file after the document, unless it has a name.
void set_name(Language language, std::string_view suffix);

// Replaces each '#' of `pattern` by the document's base name.
std::string xpn_name(std::string_view pattern);

}  // namespace mavo
