#include "platform/system.hpp"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace mavo::platform {
namespace {

// Up to this size a block comes from the heap, where the sanitizers can watch its ends.
constexpr std::size_t kLargestHeapBlock = std::size_t{64} << 20;

}  // namespace

std::optional<std::string> environment(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::tm local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm time{};
  localtime_r(&now, &time);
  return time;
}

std::tm build_time() {
  const std::time_t built = MAVO_BUILD_TIME;
  std::tm time{};
  gmtime_r(&built, &time);
  return time;
}

std::optional<int> run_program(std::span<const std::string> words) {
  std::vector<std::string> copies(words.begin(), words.end());
  std::vector<char*> arguments;
  for (std::string& word : copies) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
    return std::nullopt;
  int status;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

void* reserve_memory(std::size_t bytes) {
  if (bytes <= kLargestHeapBlock) return std::calloc(bytes, 1);
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

void release_memory(void* block, std::size_t bytes) {
  if (bytes <= kLargestHeapBlock) {
    std::free(block);
  } else {
    munmap(block, bytes);
  }
}

// The run may end at any depth of the call stack, and has put its files in order by then; taking
// the global tables apart would serve nobody.
void exit_program(int status) { std::quick_exit(status); }

}  // namespace mavo::platform
