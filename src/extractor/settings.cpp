/*
 * Each change to the option record ends by looking up out_file again, since the file depends on
 * the output language.
 */
#include "extractor/settings.hpp"

#include "core/language_switch.hpp"

namespace mavo {
namespace {

void turn_to_output_file() { out_file = params.out_files[lan_num(out_language)]; }

}  // namespace

void set_output_file() {
  follow_options();
  turn_to_output_file();
}

void change_language(Language language) {
  // A language that is not Fortran-like leaves is_90 as it was.
  if (is_fortran_like(language))
    params.is_90 = language == Language::fortran90 || language == Language::ratfor90;
  params.language = language;
  ini0_language();
  frz_params();
  turn_to_output_file();
}

void use_params(const PARAMS& settings) {
  params = settings;
  frz_params();
  set_output_file();
}

}  // namespace mavo
