// Bytes that the readers put into a line, for the scanners to find. The token codes of both
// programs that carry one of them on are defined from these.

#pragma once

namespace mavo {

inline constexpr char kTypedSemicolon = '\x14';  // Typed in fixed form; a ';' is automatic.
inline constexpr char kShortComment = '\xFD';    // Reads like "//".
inline constexpr char kLongComment = '\xFE';     // Reads like "/*".
inline constexpr char kToggleOutput = '\x01';    // After '@', around a file that is not typeset.

}  // namespace mavo
