/*
 * Pins down how computed results are written as text, so that the noise of binary arithmetic does
 * not show in a results table.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "sweep/results_table.h"

namespace velmor::sweep {
namespace {

TEST(ResultsNumber, AMedianReadsAsTheSummarysNumbersDo) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {(3211.39 + 3211.41) / 2, "3211.4"},  // 3211.3999999999996
      {(0.333333 + 0.433333) / 2, "0.383333"},
      {(1234.56 + 1234.59) / 2, "1234.575"},
      {(5713.04 + 5713.24) / 2, "5713.14"},
      {20462800, "20462800"},
      {53497012.345678, "53497012.3457"},  // a value in full keeps twelve digits
      {0.1 + 0.2, "0.3"},
      {1.5e-7, "0.00000015"},  // no exponent below 10^15
      {1.4749e10, "14749000000"},
      {15345500000, "15345500000"},
      {2.5e14, "250000000000000"},
      {1e15, "1e+15"},
      {545, "545"},
      {-0.25, "-0.25"},
      {0, "0"},
      {std::numeric_limits<double>::infinity(), "inf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ResultsNumber(c.value), c.text);
  }
  // Compared exactly: the rounded number has to be the very double that the text 3211.4 reads as.
  EXPECT_EQ(RoundedResult((3211.39 + 3211.41) / 2), 3211.4);
}

}  // namespace
}  // namespace velmor::sweep
