// Temporary files that nobody else can have made, and that do not outlive the run.

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace mavo::platform {

// An empty file, created exclusively. It is removed with this object, by `remove_all`, or when a
// signal ends the program, unless it was kept or has replaced its target.
class TemporaryFile {
 public:
  // A private file in the system's folder for them, its name ending in `ending`. Null on failure.
  static std::unique_ptr<TemporaryFile> create(std::string_view ending);
  // A file placed so that `replace_target` is atomic. Null on failure.
  static std::unique_ptr<TemporaryFile> beside(std::string_view target);

  static void remove_all();

  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  const std::string& name() const { return name_; }

  // Puts the file in the place of the target given to `beside`, in one step, with the permissions
  // that the target has or that a new file would get.
  bool replace_target();
  // Lets the file outlive the run.
  void keep();

 private:
  TemporaryFile(std::string name, std::string target);

  std::string name_;
  std::string target_;
};

}  // namespace mavo::platform
