#include "extractor/write/message_output.hpp"

#include "core/output_file.hpp"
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

}  // namespace mavo
