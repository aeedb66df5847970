// The rest of what the programs ask of the operating system: the environment, the clock, other
// programs, and memory.

#pragma once

#include <cstddef>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mavo::platform {

// The value of an environment variable; nothing when it is not set.
std::optional<std::string> environment(std::string_view name);

std::tm local_time();
// When these programs were built.
std::tm build_time();

// Runs the program `words[0]`, found along PATH, and waits for it. No shell sees the words.
// Returns its exit status; nothing when it could not be started or was ended by a signal.
std::optional<int> run_program(std::span<const std::string> words);

// Zeroed memory that costs nothing until it is touched, so that a table may be far larger than
// what a run uses of it. Null on failure.
void* reserve_memory(std::size_t bytes);
void release_memory(void* block, std::size_t bytes);

[[noreturn]] void exit_program(int status);

}  // namespace mavo::platform
