// The pairs of the planning unit versus species file: those given more than once, whichever
// worker saw them, with one bit a pair or with the pairs' keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "check/pair_table_p.h"

namespace velmor::check {
namespace {

struct Added {
  std::size_t worker;
  std::uint32_t species;
  std::uint32_t unit;
};

struct PairCase {
  const char* name;
  std::vector<Added> added;
  // Keys as species + unit * 3.
  std::vector<std::uint64_t> repeated;
};

const PairCase kCases[] = {
    {"none", {{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 2, 4}}, {}},
    {"twice in one worker", {{0, 1, 2}, {0, 0, 0}, {0, 1, 2}}, {7}},
    {"in two workers", {{1, 2, 0}, {0, 2, 0}, {1, 0, 3}}, {2}},
    {"three times, and two pairs",
     {{0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {2, 1, 1}, {0, 1, 1}},
     {4, 12}},
    {"the last pair of the table", {{0, 2, 4}, {2, 2, 4}}, {14}},
};

TEST(PairTable, FindsThePairsGivenMoreThanOnceWithBitsOrWithKeys) {
  for (const PairCase& c : kCases) {
    // 3 species, 5 units: 15 pairs, which bits hold for many records and keys for few.
    for (const std::uint64_t records : {std::uint64_t{0}, std::uint64_t{1000}}) {
      PairTable table(3, 5, records, 3);
      EXPECT_EQ(table.Dense(), records > 0) << c.name;
      for (const Added& added : c.added) {
        table.Add(added.worker, table.Key(added.species, added.unit));
      }
      EXPECT_EQ(table.Repeated(), c.repeated) << c.name << ", records " << records;
    }
  }
}

}  // namespace
}  // namespace velmor::check
