#include "extractor/write/message_output.hpp"

#include "core/hooks.hpp"
#include "core/output_file.hpp"
#include "core/program.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/pass_two.hpp"
#include "extractor/write/meta_comments.hpp"
#include "extractor/write/output_files.hpp"

namespace mavo {

void out_msg(std::string_view message) {
  need_output_file();
  write_message(message);
}

// The code being written may have started from an option record that has not heard of the file.
unsigned output_line() {
  const OutputFile* file = out_file;
  if (file == nullptr) file = created_file(params.out_fnames[lan_num(out_language)]);
  return file != nullptr ? file->line() : 1;
}

unsigned source_line() { return place_of_last_token().line; }

// The input has ended by pass two; what is being written comes from where its tokens were read.
std::optional<DocumentPlace> place_in_document() {
  if (phase != 2) return std::nullopt;
  const SourceLine place = place_of_last_token();
  if (!place.known()) return std::nullopt;
  return DocumentPlace{.line = place.line, .file = output_spelling(place.file)};
}

}  // namespace mavo
