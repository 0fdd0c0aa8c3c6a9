#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

class QChart;
class QScatterSeries;

namespace velmor {

// One BLM value of a sweep as the chart shows it: its best run's cost and boundary length.
struct TradeoffChartPoint {
  QString label;  // the BLM value as the point is labelled, "10"
  double blm = 0;
  double cost = 0;
  double boundary = 0;
  bool onFront = false;  // no other point has both a lower cost and a shorter boundary
};

// What the trade-off chart shows: the points in BLM order, the suggested knee, and a note
// under the title (a flat range, say).
struct TradeoffChartData {
  QString title;
  QString note;
  std::vector<TradeoffChartPoint> points;
  std::optional<std::size_t> knee;
};

// The chart and the series the window reaches into: one series a point (in the order of the
// data's points, each labelled with its BLM value) and the ring around the chosen point.
struct TradeoffChart {
  QChart* chart = nullptr;
  std::vector<QScatterSeries*> points;
  QScatterSeries* chosen = nullptr;
};

// Cost along x, boundary length along y, a labelled point a BLM value, the front drawn as a
// line and the knee ringed. The caller owns the chart.
TradeoffChart MakeTradeoffChart(const TradeoffChartData& data);

// Rings point `index` of the chart, or none.
void ShowChosenPoint(const TradeoffChart& chart, const TradeoffChartData& data,
                     std::optional<std::size_t> index);

// The text a point shows on hover: its BLM value, cost and boundary length.
QString PointDescription(const TradeoffChartPoint& point);

}  // namespace velmor
