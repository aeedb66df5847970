/*
 * Turns the names that users, styles and environment variables give into paths, and opens the
 * input files. xopen chooses where to look, search goes through the directories, and x0open tries
 * the extensions in each place. The composing functions build on the document's directory and base
 * name, dvprefix and dvflnm0, which must be set before they are called.
 */
#include "core/file_names.hpp"

#include <algorithm>
#include <set>

#include "core/console.hpp"
#include "core/hooks.hpp"
#include "core/messages.hpp"
#include "core/output_file.hpp"
#include "core/params.hpp"
#include "core/style/parameters.hpp"
#include "platform/paths.hpp"
#include "platform/system.hpp"

namespace mavo {
namespace {

using Reader = std::unique_ptr<platform::FileReader>;

// `what` names the text in the capacity message.
std::string checked(std::string name, std::string_view what) {
  // A name of exactly 199 characters still passes.
  if (name.size() > kLongestFileName) overflow(what);
  return name;
}

Reader open_input(std::string_view name) {
  Reader file =
      name == "stdin" ? platform::FileReader::standard_input() : platform::FileReader::open(name);
  if (file) protect_input(*file, name);
  return file;
}

// One attempt to open `name`, with the extension search of option "-e".
Reader x0open(std::string& name, std::span<const std::string> extensions) {
  // Looking for the delimiter only after the directory keeps one inside a directory's name from
  // being taken for the start of an extension.
  const std::size_t base = platform::directory_of(name).size();
  const bool has_extension = name.find(wt_style.ext_delimiter, base) != std::string::npos;
  if (!params.ext_search || extensions.empty() || has_extension) return open_input(name);
  // In an extension search the bare name itself is not tried. `name` changes only when a file has
  // been opened, so a failed search leaves it as it was.
  for (const std::string& extension : extensions) {
    std::string extended = checked(name + wt_style.ext_delimiter + extension, "Extended file name");
    if (Reader file = open_input(extended)) {
      name = std::move(extended);
      return file;
    }
  }
  return nullptr;
}

Reader search(std::string_view name, std::span<const std::string> directories,
              std::span<const std::string> extensions) {
  for (std::string path : directories) {
    // An empty directory adds nothing, so the name is then tried just as it stands.
    if (!path.empty() && !platform::is_separator(path.back())) path += prefix_end_char;
    if (Reader file = x0open(path += name, extensions)) return file;
  }
  return nullptr;
}

// The value of a variable may name another variable.
std::string xpnd_file_name(std::string_view name) {
  const std::size_t colon = name.find(':');
  if (colon == std::string_view::npos) return std::string(name);

  const std::string variable(name.substr(0, colon));
  std::string directory = variable;
  std::set<std::string> met = {variable};
  // Follows the chain until a value is not itself a variable. With A set to "B" and B set to "/d",
  // "A:f" becomes "/d/f". The set holds each name met, so a chain that returns to one of them ends
  // with a message and the name unexpanded.
  while (const std::optional<std::string> value = platform::environment(directory)) {
    if (!met.insert(*value).second) {
      err0_print(Origin::common,
                 "Infinite recursion in definition of environmental variable \"%s\"", variable);
      return std::string(name);
    }
    directory = *value;
  }
  // The text before the colon was no variable, so the name stays whole, colon included.
  if (directory == variable) return std::string(name);
  return checked(nsprintf("%s/%s", directory, name.substr(colon + 1)), "Expandable file name");
}

}  // namespace

void more_includes(std::string_view directories) {
  // Leading colons are skipped, but a doubled one further on enters an empty directory: "a::b"
  // gives "a", "" and "b".
  directories.remove_prefix(std::min(directories.find_first_not_of(':'), directories.size()));
  while (!directories.empty()) {
    const std::string_view directory = directories.substr(0, directories.find(':'));
    incl.emplace_back(directory);
    // The extra 1 takes the colon along; the last directory may have none, hence the minimum.
    directories.remove_prefix(std::min(directory.size() + 1, directories.size()));
  }
}

Reader xopen(std::string& name, std::span<const std::string> directories,
             std::span<const std::string> extensions) {
  if (name.empty()) return open_input(wt_style.null_file);
  if (name == "stdin") return open_input(name);
  if (directories.empty()) return x0open(name, extensions);

  // A name that begins with a separator is opened directly, without going through the directories.
  const bool absolute = platform::is_separator(name.front());
  Reader file = absolute ? x0open(name, extensions) : search(name, directories, extensions);
  // `add_prefix` has put the document's directory in front of a bare name, where the author who
  // lists directories cannot have wanted it.
  if (!file && !dvprefix.empty() && platform::directory_of(name) == dvprefix)
    file = search(name.substr(dvprefix.size()), directories, extensions);
  return file;
}

std::string add_prefix(std::string_view name) {
  std::string expanded = xpnd_file_name(name);
  // The test is on the expanded name, since a variable may already have supplied a directory.
  if (dvprefix.empty() || !platform::directory_of(expanded).empty()) return expanded;
  return checked(dvprefix + expanded, "Path/file_name");
}

std::string mk_fname(std::string_view variable, bool warn_if_unset, std::string_view file_name) {
  const std::optional<std::string> directory = platform::environment(variable);
  if (!directory && warn_if_unset) {
    print(
        "! I can't find environment variable \"%s\", so I'll look for file \"%s\" in directory "
        "\"%s\".\n",
        variable, file_name, dvprefix.empty() ? "." : dvprefix);
  }
  std::string name = directory ? *directory + prefix_end_char : dvprefix;
  name += file_name;
  // A name that is too long falls back to the null file with a message here, where the other
  // functions report an overflow.
  if (name.size() <= kLongestFileName) return name;
  print("\n! Buffer too small to make complete file name from \"%s\"; opened \"%s\"\n", file_name,
        wt_style.null_file);
  return wt_style.null_file;
}

std::string_view new_fname(std::string_view name, std::optional<std::string_view> extension) {
  std::string composed(name);
  if (extension) (composed += wt_style.ext_delimiter) += *extension;
  // `composed` ends with this call, so the view returned has to be of the hook's lasting copy.
  return was_opened(checked(std::move(composed), "temp"));
}

void set_name(Language language, std::string_view suffix) {
  std::string_view& name = params.out_fnames[lan_num(language)];
  if (name.empty()) name = new_fname(dvflnm0, suffix);
}

// With the base name "demo", "#.tex" becomes "demo.tex".
std::string xpn_name(std::string_view pattern) {
  std::string name;
  for (char c : pattern) {
    if (c == '#') {
      name += dvflnm0;
    } else {
      name += c;
    }
  }
  return name;
}

}  // namespace mavo
