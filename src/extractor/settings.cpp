#include "extractor/settings.hpp"

#include "core/language_switch.hpp"

namespace mavo {

void set_output_file(Language language) {
  params.language = language;
  ini0_language();
  out_file = params.out_files[lan_num(out_language)];
}

void change_language(Language language) {
  if (is_fortran_like(language))
    params.is_90 = language == Language::fortran90 || language == Language::ratfor90;
  set_output_file(language);
  frz_params();
}

void use_params(const PARAMS& settings) {
  params = settings;
  frz_params();
  set_output_file(params.language);
}

}  // namespace mavo
