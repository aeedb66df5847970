#include "core/output_file.hpp"

#include <map>

#include "core/program.hpp"

namespace mavo {
namespace {

// The files that have been opened for reading, and the names that they had then.
std::map<platform::FileId, std::string> inputs;

}  // namespace

std::unique_ptr<OutputFile> OutputFile::open(std::string_view name, Mode mode,
                                             std::string_view shown_as) {
  if (is_input_file(name)) return nullptr;
  std::unique_ptr<platform::FileWriter> writer = platform::FileWriter::open(name, mode);
  if (!writer) return nullptr;
  std::unique_ptr<OutputFile> file(new OutputFile(*writer, shown_as.empty() ? name : shown_as));
  file->owned_ = std::move(writer);
  return file;
}

OutputFile& OutputFile::standard_output() {
  static OutputFile file(platform::FileWriter::standard_output(), "stdout");
  return file;
}

void protect_input(const platform::FileReader& file, std::string_view name) {
  if (!file.id()) return;
  if (const std::optional<std::string> output = platform::FileWriter::abandon(*file.id())) {
    fatal(in_formatter() ? Origin::mavodoc : Origin::mavogen, "!! Can't open output file ",
          *output);
  }
  inputs[*file.id()] = name;
}

bool is_input_file(std::string_view name) {
  const std::optional<platform::FileId> id = platform::file_id(name);
  const auto input = id ? inputs.find(*id) : inputs.end();
  if (input == inputs.end()) return false;
  // A temporary input that has been removed may have left its identity to another file.
  return input->second == "stdin" || platform::file_id(input->second) == id;
}

}  // namespace mavo
