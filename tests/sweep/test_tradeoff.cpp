#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sweep/tradeoff.h"

namespace {

using velmor::sweep::FindTradeoff;
using velmor::sweep::TradeoffPoint;

// Points along boundary = f(cost) for the BLM values 10^0 .. 10^(n-1).
std::vector<TradeoffPoint> Curve(const std::vector<std::pair<double, double>>& costBoundary) {
  std::vector<TradeoffPoint> points;
  for (std::size_t i = 0; i < costBoundary.size(); ++i) {
    points.push_back(
        {std::pow(10.0, static_cast<double>(i)), costBoundary[i].first, costBoundary[i].second});
  }
  return points;
}

TEST(Tradeoff, TheKneeIsTheBendOfTheFront) {
  // Boundary falls fast up to a cost of 120, then slowly.
  const auto tradeoff = FindTradeoff(
      Curve({{100, 1000}, {105, 600}, {112, 300}, {120, 150}, {160, 120}, {250, 100}}));
  EXPECT_EQ(tradeoff.front, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
  ASSERT_TRUE(tradeoff.knee);
  EXPECT_EQ(*tradeoff.knee, 3u);
}

TEST(Tradeoff, APointBeatenOnBothAxesIsOffTheFront) {
  // BLM 10 found a worse solution than BLM 1 on both axes; BLM 1000 repeats BLM 100.
  const auto tradeoff = FindTradeoff(
      Curve({{100, 1000}, {110, 1100}, {112, 300}, {120, 150}, {120, 150}, {250, 100}}));
  EXPECT_EQ(tradeoff.front, (std::vector<std::size_t>{0, 2, 3, 5}));
  ASSERT_TRUE(tradeoff.knee);
  EXPECT_EQ(*tradeoff.knee, 3u);
}

TEST(Tradeoff, NoKneeWhereTheCurveDoesNotBend) {
  const std::vector<std::vector<std::pair<double, double>>> curves = {
      // A flat range: every value the same solution but for noise.
      {{1000, 5000}, {1000.5, 4999}, {1001, 4998.5}, {1001.2, 4998}},
      // A straight stretch.
      {{100, 1000}, {200, 800}, {300, 600}, {400, 400}},
      // It bends the other way.
      {{100, 1000}, {300, 980}, {380, 900}, {400, 100}},
      // Two points, or one.
      {{100, 1000}, {200, 100}},
      {{100, 1000}},
  };
  for (const auto& curve : curves) {
    SCOPED_TRACE(curve.size());
    EXPECT_FALSE(FindTradeoff(Curve(curve)).knee);
  }
}

}  // namespace
