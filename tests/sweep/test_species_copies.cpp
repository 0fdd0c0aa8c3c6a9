/*
 * Runs SpfCopyText over small species files held in memory and compares the whole returned text,
 * so a lost byte-order mark, delimiter or CR shows as a difference. Each CopyCase gives the input,
 * factor and chosen features together with the expected text and the flag for an added spf column.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sweep/species_copies.h"

namespace velmor::sweep {
namespace {

// A species file's SPF copy changes the spf values only: a byte-order mark before the header,
// and a header and records that end in a delimiter, stay byte for byte.
struct CopyCase {
  std::string name;
  std::string content;
  double factor;
  // Empty means that the factor applies to each species: with factor 2, spf 10 and 5 become 20 and
  // 10. With {2} and factor 3, species 1 keeps 10 and species 2 goes from 5 to 15.
  std::vector<std::int32_t> features;
  std::string copy;
  // True when the input had no spf column; the copy then gains one, whose value is 2 for a factor
  // of 2.
  bool columnAdded;
};

class SpfCopyShapesTest : public testing::TestWithParam<CopyCase> {};

TEST_P(SpfCopyShapesTest, ChangesOnlyTheSpf) {
  const CopyCase& c = GetParam();
  const SpfCopy copy = SpfCopyText(c.content, "spec.dat", c.factor, c.features);
  EXPECT_EQ(copy.text, c.copy);
  EXPECT_EQ(copy.columnAdded, c.columnAdded);
}

INSTANTIATE_TEST_SUITE_P(
    SpeciesFiles, SpfCopyShapesTest,
    testing::Values(CopyCase{"ByteOrderMark",
                             "\xEF\xBB\xBFid,prop,spf\n1,0.3,10\n2,0.3,5\n",
                             2,
                             {},
                             "\xEF\xBB\xBFid,prop,spf\n1,0.3,20\n2,0.3,10\n",
                             false},
                    CopyCase{"TrailingDelimiter",
                             "id\tprop\tspf\t\r\n1\t0.3\t10\t\r\n2\t0.3\t5\t\r\n",
                             3,
                             {2},
                             "id\tprop\tspf\t\r\n1\t0.3\t10\t\r\n2\t0.3\t15\t\r\n",
                             false},
                    CopyCase{"MarkAndTrailingDelimiter",
                             "\xEF\xBB\xBFprop,id,spf,\n0.3,1,4,\n0.3,2,4,\n",
                             0.5,
                             {1},
                             "\xEF\xBB\xBFprop,id,spf,\n0.3,1,2,\n0.3,2,4,\n",
                             false},
                    CopyCase{"TrailingDelimiterWithoutSpf",
                             "id,prop,\n1,0.3,\n",
                             2,
                             {},
                             "id,prop,spf,\n1,0.3,2,\n",
                             true}),
    [](const testing::TestParamInfo<CopyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace velmor::sweep
