/*
 * Works on the text of a name alone, so the file need not exist.
 */
#include "platform/paths.hpp"

#include <algorithm>

namespace mavo::platform {

std::string_view directory_of(std::string_view name) {
  const std::size_t last = name.find_last_of("/\\");
  // Keeps the separator: `a\b/c.w` gives `a\b/`.
  return last == std::string_view::npos ? std::string_view() : name.substr(0, last + 1);
}

std::string native_path(std::string_view name) {
  if (name == "NUL") return "/dev/null";
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace mavo::platform
