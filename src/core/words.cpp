#include "core/words.hpp"

#include <algorithm>
#include <span>

#include "core/hooks.hpp"
#include "core/params.hpp"
#include "core/program.hpp"

namespace mavo {
namespace {

// The built-in names of m4 whose arguments are text rather than code.
constexpr std::string_view incl_likes[] = {"changequote", "ifelse",   "include",  "index",
                                           "len",         "maketemp", "sinclude", "substr",
                                           "syscmd",      "translit"};

// The same among our own built-in functions, each of which may begin with '$' or '_'.
constexpr std::string_view DUV_incl_likes[] = {"COMMENT", "DEFINE", "ERROR", "IF",
                                               "IFCASE",  "IFELSE", "LEN",   "M"};

constexpr std::string_view non_labels[] = {"contains",  "default", "private",
                                           "protected", "public",  "sequence"};

bool is_in(std::span<const std::string_view> list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

bool is_include_like(std::string_view identifier) {
  if (params.m4 && is_in(incl_likes, identifier)) return true;
  return in_formatter() && (identifier.starts_with('$') || identifier.starts_with('_')) &&
         is_in(DUV_incl_likes, identifier.substr(1));
}

bool is_non_label(std::string_view identifier) { return is_in(non_labels, identifier); }

char is_mcmd(std::string_view word) {
  for (const CommandWord& command : mcmds) {
    if (command.word == word) return command.code;
  }
  return 0;
}

}  // namespace mavo
