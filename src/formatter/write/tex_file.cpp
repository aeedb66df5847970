/*
 * Keeps one output file open at a time, points `out_file` at it and tells the line buffer when a
 * new one begins. If the TeX file is called "stdout" no file is owned here, and later switches and
 * closes do nothing.
 */
#include "formatter/write/tex_file.hpp"

#include <memory>
#include <string>

#include "core/dates.hpp"
#include "core/format.hpp"
#include "core/hooks.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/options/requests.hpp"
#include "core/output_file.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/style/parameters.hpp"
#include "formatter/write/line_buffer.hpp"

namespace mavo {
namespace {

std::unique_ptr<OutputFile> file;  // Null while the output goes to the console.

void open_file(std::string_view name, std::string_view complaint) {
  file = OutputFile::open(name);
  if (!file) fatal(Origin::mavodoc, complaint, name);
  // Only borrowed from `file`, so it must be set again whenever that is replaced.
  out_file = file.get();
  out_buf.start_file();
}

}  // namespace

void open_tex_file() {
  if (tex_fname == "stdout") {
    out_file = &OutputFile::standard_output();
    return;
  }
  open_file(tex_fname, "!! Can't open output file ");
  const std::string version_comment = nsprintf("%% MAVODOC v%s (%s)\n\n", version, release_date());
  out_file->write(version_comment);
  // The comment went to the file directly, so the buffer has to be told of it.
  out_buf.start_file(version_comment);
}

void begin_tex_file() {
  out_buf.allocate();
  if (!params.input_macros) return;
  // Written at once, ahead of the name, which goes through the buffer; `out_file` must be set by
  // then.
  out_file->write("\\input ");
  out_str(ridivud.empty() ? std::string_view(w_style.misc.macros) : ridivud);
}

bool writing_to_console() { return !file; }

void switch_tex_file(std::string_view name) {
  if (writing_to_console()) return;
  file->close();
  open_file(name, "! Can't open output file ");
}

void close_tex_file() {
  if (!writing_to_console()) file->close();
}

}  // namespace mavo
