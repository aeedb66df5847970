// Change files patch a document without touching it.
//
// Each change names some lines (@x ... @y) and their replacement (@y ... @z). Only the first line
// of the next change is held in memory; every source line is compared with it, and a match switches
// reading over to the change file. Changes therefore apply in order, and at most once.

#pragma once

namespace mavo {

// Reads the current level's change file up to the first line of its next change.
void prime_the_change_buffer();

// If the current source line begins the next change, consumes the lines that the change replaces
// and sets `changing`.
void chk_change();

// Reads the next line of a replacement. At its end, primes the next change and returns false.
bool read_replacement_line();

// To be called when the file that it patches has ended: reports a change that never applied.
void chk_complete();

}  // namespace mavo
