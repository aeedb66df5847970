// Automatic insertions: "@m[pf] NAME ..." asks the Ratfor translator to call the macro NAME at the
// top of every program and function. Pass one records the wish here, whether or not a translator
// is there to read it.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace mavo {

enum class UnitKind : std::uint8_t {
  main_program,
  module,
  subroutine,
  function,
  blockdata,
  interface
};
inline constexpr std::size_t kUnitKinds = static_cast<std::size_t>(UnitKind::interface) + 1;

// The token text to write at the top of each unit of this kind: empty, or a macro's identifier.
inline std::string& insertion(UnitKind kind) {
  static std::array<std::string, kUnitKinds> insert;
  return insert[static_cast<std::size_t>(kind)];
}

}  // namespace mavo
