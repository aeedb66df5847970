// Every statement of a random fixed-form document stands, for the compiler, at the document line
// where it begins. MAVO_LINE_SEEDS=1000 asks for more documents than the suite's own.

#include <cstdint>

#include "extractor/write/random_fixed_form.hpp"
#include "support/named_lines.hpp"

namespace mavo::test {
namespace {

class FixedFormSeed : public testing::TestWithParam<std::uint32_t> {};

TEST_P(FixedFormSeed, StatementsStandAtTheirLines) {
  expect_statements_at_their_lines("mavogen0", random_fixed_form, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Random, FixedFormSeed,
                         testing::Range(std::uint32_t{0}, line_seed_count(32)));

}  // namespace
}  // namespace mavo::test
