// The code files: their names, creating them, and replacing old ones.
//
// Each name is registered once, and its file is created when the first character is written to it.
// It then stays open to the end of the run, so the many copies of the option record can point to it
// and a later section can go on where an earlier one stopped.
//
// With option "-F" the text goes to a temporary file, which replaces the old one only if they
// differ: `make` then recompiles only what has changed.

#pragma once

#include <string_view>

#include "core/language_switch.hpp"
#include "core/names.hpp"

namespace mavo {

// Takes the number of files from row "nf". Names are registered while the options are being read,
// so this is called before and again after.
void ini_output_files();

// Makes `out_file` the file of the output language, which is created if this is its first use.
void open_out();

// The file of this name, or null if nothing has been written to it yet.
OutputFile* created_file(std::string_view name);

// To be called before anything is written.
inline void need_output_file() {
  if (out_file == nullptr) open_out();
}

// "@o", or "@O" if `global`: the output language goes on in the file of this name. The
// current line must have been ended.
void new_out(bool global, NameNumber file_name);

// Option "-F": puts each finished file in the place of the old one, unless the two are the same.
void cmp_outfiles();

}  // namespace mavo
