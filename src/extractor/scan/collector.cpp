#include "extractor/scan/collector.hpp"

#include <utility>

namespace mavo {
namespace {

// The tokens of the string result last made.
std::string string_tokens;
bool collecting = false;

}  // namespace

Collector::Collector(std::size_t room) : tokens_(string_tokens), room_(room) {
  if (std::exchange(collecting, true)) confusion("Collector", "Two strings are collected at once");
  tokens_.clear();
}

Collector::~Collector() { collecting = false; }

}  // namespace mavo
