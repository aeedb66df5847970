/*
 * Makes uniquely named files, lists them in `doomed`, and unlinks those still listed when their
 * object is destroyed, `remove_all` runs or an ending signal arrives. Both factories create and
 * register the file with those signals blocked, and later changes to the list are made under the
 * same guard. `replace_target` renames the file onto its target, then strikes it off the list.
 */
#include "platform/temporary_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/files.hpp"
#include "platform/paths.hpp"
#include "platform/system.hpp"

namespace mavo::platform {
namespace {

constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGPIPE, SIGQUIT, SIGTERM, SIGXFSZ};
constexpr mode_t kPermissionBits = 0777;

// The names of the files still to be removed. A signal handler reads this.
std::vector<const char*> doomed;

// Keeps the ending signals waiting while `doomed` and the file system disagree.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : kEndingSignals) sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_{};
};

// The default action must be back before the signal is raised again, so that the program ends by
// that signal and its parent can see which.
void clean_up_and_die(int signal) {
  for (const char* name : doomed) unlink(name);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void watch_signals() {
  for (int signal : kEndingSignals) {
    // A signal that was ignored, as SIGHUP is under nohup, stays ignored.
    if (std::signal(signal, clean_up_and_die) == SIG_IGN) std::signal(signal, SIG_IGN);
  }
}

// Creates a file whose name is `start`, some random letters and `ending`.
std::optional<std::string> create_unique(const std::string& start, std::string_view ending) {
  std::string name = start + "XXXXXX" + std::string(ending);
  // The Xs are overwritten in place, and the length of the ending tells `mkstemps` where they
  // stop.
  const int descriptor = mkstemps(name.data(), static_cast<int>(ending.size()));
  if (descriptor < 0) return std::nullopt;
  close(descriptor);
  return name;
}

// Replacing a symbolic link would leave the file behind it stale.
std::string follow_links(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr),
                                                         &std::free);
  return real ? real.get() : path;
}

// Those that the file has, or would get if it were created now.
mode_t permissions_for(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) return status.st_mode & kPermissionBits;
  // The mask can be read only by setting it, so it is zero for a moment and then put back.
  const mode_t mask = umask(0);
  umask(mask);
  return kOrdinaryPermissions & ~mask;
}

}  // namespace

TemporaryFile::TemporaryFile(std::string name, std::string target)
    : name_(std::move(name)), target_(std::move(target)) {
  // The list holds the address of the member's characters, which stays valid because the object
  // cannot be copied; `std::erase` compares these addresses, not the text.
  doomed.push_back(name_.c_str());
  watch_signals();
}

std::unique_ptr<TemporaryFile> TemporaryFile::create(std::string_view ending) {
  std::string folder = environment("TMPDIR").value_or("");
  if (folder.empty()) folder = P_tmpdir;
  const SignalsHeld held;
  const std::optional<std::string> name = create_unique(folder + "/mavo", ending);
  return std::unique_ptr<TemporaryFile>(name ? new TemporaryFile(*name, "") : nullptr);
}

std::unique_ptr<TemporaryFile> TemporaryFile::beside(std::string_view target) {
  const std::string path = follow_links(native_path(target));
  const SignalsHeld held;
  // The same folder as the target keeps the rename within one file system.
  const std::optional<std::string> name =
      create_unique(std::string(directory_of(path)) + ".mavo", "");
  return std::unique_ptr<TemporaryFile>(name ? new TemporaryFile(*name, path) : nullptr);
}

void TemporaryFile::remove_all() {
  const SignalsHeld held;
  for (const char* name : doomed) unlink(name);
  doomed.clear();
}

TemporaryFile::~TemporaryFile() {
  const SignalsHeld held;
  // After `keep` or `remove_all` the address is no longer listed, and whatever has that name is
  // left alone.
  if (std::erase(doomed, name_.c_str()) > 0) unlink(name_.c_str());
}

// On failure the file stays listed, and so is still removed with its object.
bool TemporaryFile::replace_target() {
  if (chmod(name_.c_str(), permissions_for(target_)) != 0) return false;
  if (std::rename(name_.c_str(), target_.c_str()) != 0) return false;
  keep();
  return true;
}

void TemporaryFile::keep() {
  const SignalsHeld held;
  std::erase(doomed, name_.c_str());
}

}  // namespace mavo::platform
