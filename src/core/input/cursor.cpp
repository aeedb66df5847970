#include "core/input/cursor.hpp"

#include "core/bytes.hpp"
#include "core/language_switch.hpp"
#include "core/params.hpp"

namespace mavo {

bool skip_leading_continuation() {
  if (!params.cont_at_start && !free_Fortran) return true;
  take_while(is_blank);
  if (loc < limit() && *loc == cont_char) {
    ++loc;
    return true;
  }
  // Free-form Fortran may go on without one, from the very start of the line.
  if (!params.cont_at_start) loc = cur0_prms->buffer;
  return !params.cont_at_start;
}

}  // namespace mavo
