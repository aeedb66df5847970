// Every statement of a random Ratfor program stands, for the compiler, at the document line where
// it begins. MAVO_LINE_SEEDS=1000 asks for more programs than the suite's own.

#include <cstdint>

#include "ratfor/random_ratfor.hpp"
#include "support/named_lines.hpp"

namespace mavo::test {
namespace {

class RatforLinesSeed : public testing::TestWithParam<std::uint32_t> {};

TEST_P(RatforLinesSeed, StatementsStandAtTheirLines) {
  expect_statements_at_their_lines("mavogen", random_ratfor, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Random, RatforLinesSeed,
                         testing::Range(std::uint32_t{0}, line_seed_count(32)));

}  // namespace
}  // namespace mavo::test
