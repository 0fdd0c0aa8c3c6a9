#pragma once

#include <QPointF>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

class QChart;
class QLineSeries;
class QScatterSeries;

namespace velmor {

class PointLabels;

// What "Use This Value" takes from a point: a value of the keyword swept.
struct ChartValue {
  QString keyword;      // "BLM", "NUMITNS" or "SPF"
  QString text;         // as the sweep lists it, "3000"
  QString speciesFile;  // for SPF, the sweep's copy of the species file with this multiplier
};

// One setting of a sweep as the chart shows it: where it is drawn and what it is.
struct TradeoffChartPoint {
  QString label;  // the swept value as the point is labelled, "10"
  double value = 0;
  double x = 0;  // for BLM: the best run's cost and boundary length
  double y = 0;
  bool onFront = false;  // no other point has both a lower cost and a shorter boundary
  QString flag;          // why it is drawn apart (its best run misses targets, ...), if it is
};

// What the chart shows: the points in the order swept, the suggested knee, and a note under the
// title (a flat range, say).
struct TradeoffChartData {
  QString title;
  QString note;
  QString keyword = QStringLiteral("BLM");  // the one swept, which labels the points
  QString xTitle = QStringLiteral("Cost");
  QString yTitle = QStringLiteral("Boundary length");
  std::vector<TradeoffChartPoint> points;
  std::optional<std::size_t> knee;
};

// The chart and what the window reaches into: a few series for all the points (the front's
// drawn last), the ring around the chosen point, and the labels laid out to fit.
struct TradeoffChart {
  QChart* chart = nullptr;
  QLineSeries* curve = nullptr;  // through every point, in the order swept
  QScatterSeries* chosen = nullptr;
  PointLabels* labels = nullptr;

  // Where point `index` of the data is drawn, in the chart's scene.
  QPointF placeOf(const TradeoffChartData& data, std::size_t index) const;
};

// Cost along x, boundary length along y, a point a setting labelled with its value where the
// label fits, the front drawn as a line and the knee ringed. The caller owns the chart.
TradeoffChart MakeTradeoffChart(const TradeoffChartData& data);

// Rings point `index` of the chart, or none.
void ShowChosenPoint(const TradeoffChart& chart, const TradeoffChartData& data,
                     std::optional<std::size_t> index);

// The text a point shows on hover: its value, cost and boundary length, and its flag.
QString PointDescription(const TradeoffChartData& data, const TradeoffChartPoint& point);

}  // namespace velmor
