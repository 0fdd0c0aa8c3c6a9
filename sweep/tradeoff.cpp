#include "sweep/tradeoff.h"

#include <algorithm>
#include <cmath>

namespace velmor::sweep {

namespace {

bool Beats(const TradeoffPoint& a, const TradeoffPoint& b) {
  return a.cost <= b.cost && a.boundary <= b.boundary &&
         (a.cost < b.cost || a.boundary < b.boundary);
}

// Whether the values span a share of their largest size.
bool Spread(double low, double high) {
  const double size = std::max(std::fabs(low), std::fabs(high));
  return high - low > kLeastSpread * size;
}

}  // namespace

Tradeoff FindTradeoff(std::vector<TradeoffPoint> points) {
  Tradeoff tradeoff;
  tradeoff.points = std::move(points);
  const std::vector<TradeoffPoint>& all = tradeoff.points;
  for (std::size_t i = 0; i < all.size(); ++i) {
    bool beaten = false;
    for (std::size_t j = 0; j < all.size() && !beaten; ++j)
      beaten = j != i && Beats(all[j], all[i]);
    // Of points equal on both axes, the first stands for them all.
    for (std::size_t j = 0; j < i && !beaten; ++j) {
      beaten = all[j].cost == all[i].cost && all[j].boundary == all[i].boundary;
    }
    if (!beaten) tradeoff.front.push_back(i);
  }
  std::sort(tradeoff.front.begin(), tradeoff.front.end(),
            [&all](std::size_t a, std::size_t b) { return all[a].cost < all[b].cost; });

  if (tradeoff.front.size() < 3) return tradeoff;
  const TradeoffPoint& cheapest = all[tradeoff.front.front()];
  const TradeoffPoint& compact = all[tradeoff.front.back()];
  // Along the front cost rises and boundary falls.
  const double costLow = cheapest.cost, costHigh = compact.cost;
  const double boundaryLow = compact.boundary, boundaryHigh = cheapest.boundary;
  if (!Spread(costLow, costHigh) || !Spread(boundaryLow, boundaryHigh)) return tradeoff;

  // Scaled, the ends are (0, 1) and (1, 0): a point's distance below the line x + y = 1. A
  // point above it bends the other way, which is no knee.
  double farthest = 0;
  for (const std::size_t i : tradeoff.front) {
    const double x = (all[i].cost - costLow) / (costHigh - costLow);
    const double y = (all[i].boundary - boundaryLow) / (boundaryHigh - boundaryLow);
    const double distance = (1 - x - y) / std::sqrt(2.0);
    if (distance > farthest) {
      farthest = distance;
      tradeoff.knee = i;
    }
  }
  if (farthest < kLeastBend) tradeoff.knee.reset();
  return tradeoff;
}

}  // namespace velmor::sweep
