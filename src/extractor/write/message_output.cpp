#include "extractor/write/message_output.hpp"

#include "extractor/write/meta_comments.hpp"
#include "extractor/write/output_files.hpp"

namespace mavo {

void out_msg(std::string_view message) {
  need_output_file();
  write_message(message);
}

}  // namespace mavo
