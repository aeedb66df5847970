// The code files: their names, creating them at their first character, and option "-F".

#pragma once

#include "core/names.hpp"

namespace mavo {

// Takes the number of files from row "nf". Names are registered while the options are being read,
// so this is called before and again after.
void ini_output_files();

// Makes `out_file` the file of the output language, which is created if this is its first use.
void open_out();

// "@o", or "@O" if `global`: the output language goes on in the file of this name.
void new_out(bool global, NameNumber file_name);

// Option "-F": puts each finished file in the place of the old one, unless the two are the same.
void cmp_outfiles();

}  // namespace mavo
