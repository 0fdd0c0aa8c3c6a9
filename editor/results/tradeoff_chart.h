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

// Why a point is drawn apart: its best run cannot be compared with the others'.
enum class PointFlag { None, TargetsMissed, NotConverged };

// One setting of a sweep as the chart shows it: where it is drawn and what it is.
struct TradeoffChartPoint {
  QString label;  // the swept value as the point is labelled, "10"
  double value = 0;
  double x = 0;  // for BLM: the best run's cost and boundary length
  double y = 0;
  bool onFront = false;  // no other point has both a lower cost and a shorter boundary
  QString flag;          // why it is drawn apart, on hover; empty when it is not
  PointFlag flagKind = PointFlag::None;
};

// A line the chart draws besides its points, named in the legend.
struct ChartLine {
  enum class Style { Band, Slope, Second };
  QString name;
  Style style = Style::Second;
  std::vector<QPointF> points;
};

// What the chart shows: the points in the order swept, the point ringed (the suggested knee, the
// converged value), the lines besides, and a note under the title (a flat range, say).
struct TradeoffChartData {
  QString title;
  QString note;
  QString keyword = QStringLiteral("BLM");  // the one swept, which labels the points
  QString xTitle = QStringLiteral("Cost");
  QString yTitle = QStringLiteral("Boundary length");
  bool yCounts = false;                         // y counts things: whole numbers from 0
  QString curveName;                            // the line through the points; empty: "BLM order"
  QString frontName = QStringLiteral("Front");  // empty: no front line
  std::vector<TradeoffChartPoint> points;
  std::optional<std::size_t> knee;
  QString kneeName = QStringLiteral("Suggested knee");
  std::optional<std::size_t> mediansKnee;  // marked apart, named "Medians' knee"
  std::vector<ChartLine> lines;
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
