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

unsigned source_line() {
  const bool in_this_file = out_file != nullptr && source_place.written_to == out_file;
  return in_this_file ? source_place.line_at(out_file->line()) : source_place.line;
}

// The input has ended by pass two; what is being written comes from where the last mark said.
std::optional<DocumentPlace> place_in_document() {
  if (phase != 2 || source_place.line == 0) return std::nullopt;
  return DocumentPlace{.line = source_line(), .file = output_spelling(source_place.file)};
}

}  // namespace mavo
