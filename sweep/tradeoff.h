#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace velmor::sweep {

// One BLM value's best run on the cost–boundary trade-off.
struct TradeoffPoint {
  double blm = 0;
  double cost = 0;
  double boundary = 0;
};

// The trade-off of a BLM sweep: every point, the front (the points that no other beats on both
// cost and boundary, by cost), and the suggested knee on it, or none when the front does not
// bend (a flat range, or one straight stretch of the curve: widen the range).
struct Tradeoff {
  std::vector<TradeoffPoint> points;
  std::vector<std::size_t> front;   // indices into `points`, cheapest first
  std::optional<std::size_t> knee;  // an index into `points`
};

// A front bends when its farthest point lies at least this far from the line through its two
// ends, both axes scaled to 0–1 over the front ...
inline constexpr double kLeastBend = 0.1;
// ... and the front spans at least this share of its largest cost and of its largest boundary,
// so that the noise of a flat range is no bend.
inline constexpr double kLeastSpread = 0.01;

// The knee is the front's point farthest from the line through its ends, with both axes scaled
// to 0–1 over the front: where boundary stops falling fast for little extra cost.
Tradeoff FindTradeoff(std::vector<TradeoffPoint> points);

}  // namespace velmor::sweep
