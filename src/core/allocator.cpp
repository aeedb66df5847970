/*
 * Hands out blocks while counting the bytes now held and the most ever held, two totals that the
 * tracing and closing lines print. No size is stored with a block, so whoever frees it must repeat
 * the count and unit size of its allocation, or the totals drift. The rest works on rows of the
 * memory table: msearch changes a row's count, which a table reads once when it is made, so the
 * change has to come first.
 */
#include "core/allocator.hpp"

#include "core/console.hpp"
#include "platform/system.hpp"

namespace mavo {
namespace {

std::size_t total_mem = 0;
std::size_t max_mem = 0;

// Both callers update the total first, so the line shows the state after the step. At the default
// threshold of 10000, 1250 units of 8 bytes are traced and 1249 are not.
void trace(char sign, std::string_view label, std::size_t count, std::size_t unit_size) {
  const std::size_t bytes = count * unit_size;
  if (!show_mem || bytes < show_size) return;
  print("\"%s\": %c(%lu x %lu) = %c%lu (%lu total)\n", label, sign, count, unit_size, sign, bytes,
        total_mem);
}

std::uint32_t within_bounds(const MEM_ENTRY& row, std::uint64_t count) {
  if (count < row.min) {
    warn("! Warning (msearch:%s): nunits (%lu) < min (%lu); min used.\n", row.abbrev, count,
         row.min);
    return row.min;
  }
  if (count > row.max) {
    warn("! Warning (msearch:%s): nunits (%lu) > max (%lu); max used\n", row.abbrev, count,
         row.max);
    return row.max;
  }
  return static_cast<std::uint32_t>(count);
}

}  // namespace

void* get_mem0(std::string_view label, std::size_t count, std::size_t unit_size) {
  // A CountedBlock of count 0 thus holds null, for which its unique_ptr never calls the deleter,
  // so free_mem0 does not meet it.
  if (count == 0) return nullptr;
  if (unit_size == 0) confusion("get_mem0", "Nsize = 0 requested");
  void* block = platform::reserve_memory(count * unit_size);
  if (!block) {
    fatal(Origin::common,
          nsprintf("\n!!! NO MORE MEMORY (\"%s\")!!! [Requesting %lu unit(s) of size %lu byte(s); "
                   "allocated %lu bytes so far.]  "
                   "Try using the -y option to reduce the sizes of internal tables.",
                   label, count, unit_size, total_mem));
  }
  total_mem += count * unit_size;
  max_mem = std::max(max_mem, total_mem);
  trace('+', label, count, unit_size);
  return block;
}

void free_mem0(void* block, std::string_view label, std::size_t count, std::size_t unit_size) {
  if (!block) confusion("free_mem0", "Attempting to deallocate NULL pointer");
  platform::release_memory(block, count * unit_size);
  total_mem -= count * unit_size;
  trace('-', label, count, unit_size);
}

const MEM_ENTRY& find_abbrev(std::string_view abbrev) {
  const MEM_ENTRY* row = find_row(abbrev);
  if (!row) confusion("find_abbrev", nsprintf("Bad alloc abbreviation \"%s\"", abbrev));
  return *row;
}

const MEM_ENTRY* msearch(std::string_view abbrev, std::uint64_t count) {
  MEM_ENTRY* row = find_row(abbrev);
  if (!row) {
    warn("! Invalid alloc abbreviation \"%s[%lu]\"\n", abbrev, count);
  } else if (count != 0) {
    row->nunits = within_bounds(*row, count);
  }
  return row;
}

void stat0(std::string_view name, std::size_t unit_size, std::size_t used, std::string_view abbrev,
           std::string_view ending) {
  const MEM_ENTRY& row = find_abbrev(abbrev);
  // The row's count leaves out any `extra` that a table was given, so the used figure can exceed
  // it.
  print("  %s [\"%s\"] x %u byte(s):  %lu [%lu byte(s)] of %lu <= %lu%s\n", name, abbrev, unit_size,
        used, used * unit_size, row.nunits, row.max, ending);
}

void mem_avail() {
  print("\n Allocated maximum of %lu bytes dynamically; ended with %lu bytes.\n", max_mem,
        total_mem);
}

}  // namespace mavo
