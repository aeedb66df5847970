/*
 * Supplies the version text and picks the program's name from the running mode.
 */
#include "core/program.hpp"

namespace mavo {

const std::string_view version = MAVO_VERSION;

std::string_view program_name() { return in_formatter() ? "MAVODOC" : "MAVOGEN"; }

}  // namespace mavo
