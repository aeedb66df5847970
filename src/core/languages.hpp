// The eight languages. Each is one bit, so a set of them fits a byte, and the bit's position
// indexes the per-language settings.

#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mavo {

enum class Language : std::uint8_t {
  none = 0,  // Not chosen yet.
  c = 1,
  ratfor = 2,
  fortran = 4,
  tex = 8,
  verbatim = 16,
  cpp = 32,
  ratfor90 = 64,
  fortran90 = 128,
};

inline constexpr std::size_t kLanguageCount = 8;

// One value for each language, indexed by `lan_num`.
template <class T>
using PerLanguage = std::array<T, kLanguageCount>;

inline constexpr PerLanguage<Language> kLanguages = {
    Language::c,        Language::ratfor, Language::fortran,  Language::tex,
    Language::verbatim, Language::cpp,    Language::ratfor90, Language::fortran90};

// The double hyphen is TeX's dash.
inline constexpr PerLanguage<std::string_view> languages = {
    "C", "RATFOR", "FORTRAN", "TEX", "VERBATIM", "C++", "RATFOR--90", "FORTRAN--90"};
inline constexpr PerLanguage<std::string_view> lang_codes = {"C", "R",   "N",   "X",
                                                             "V", "C++", "R90", "N90"};

// Until a language is chosen, Fortran's settings apply.
constexpr std::size_t lan_num(Language language) {
  if (language == Language::none) language = Language::fortran;
  return static_cast<std::size_t>(std::countr_zero(static_cast<std::uint8_t>(language)));
}

constexpr Language lan_enum(std::size_t index) {
  return index < kLanguageCount ? kLanguages[index] : Language::none;
}

constexpr bool is_c_like(Language language) {
  return language == Language::c || language == Language::cpp;
}
constexpr bool is_fortran(Language language) {
  return language == Language::fortran || language == Language::fortran90;
}
constexpr bool is_ratfor(Language language) {
  return language == Language::ratfor || language == Language::ratfor90;
}
constexpr bool is_fortran_like(Language language) {
  return is_fortran(language) || is_ratfor(language);
}

class LanguageSet {
 public:
  constexpr bool contains(Language language) const { return (bits_ & bit(language)) != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr std::uint8_t bits() const { return bits_; }

  constexpr void add(Language language) { bits_ |= bit(language); }
  constexpr void remove(Language language) { bits_ &= static_cast<std::uint8_t>(~bit(language)); }

 private:
  static constexpr std::uint8_t bit(Language language) {
    return static_cast<std::uint8_t>(language);
  }

  std::uint8_t bits_ = 0;
};

}  // namespace mavo
