/*
 * Builds the Qt chart of a sweep's cost against boundary length and moves the ring that marks one
 * point. MakeTradeoffChart fits the axes to the data, then adds the series from bottom to top:
 * curve, front line, rings, and one scatter series for each point. The chart owns its axes and
 * series, so the pointers in the returned TradeoffChart hold only while the chart lives.
 * ShowChosenPoint later fills or empties the ring kept there, and needs the data the chart was
 * made from.
 */
#include "editor/results/tradeoff_chart.h"

#include <QBrush>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "editor/results/point_labels.h"

namespace velmor {
namespace {

const QColor kFrontColour(0x1f, 0x5f, 0xa8);
const QColor kOtherColour(0x8c, 0x8c, 0x8c);
const QColor kKneeColour(0xd9, 0x6c, 0x00);
const QColor kChosenColour(0xc0, 0x10, 0x30);

// A number as the axes and hover show it: six significant digits, as Trenova writes them.
QString Number(double value) {
  // 1234567 comes out as 1.23457e+06 and 0.5 as 0.5, the form the axes' "%.6g" gives too.
  return QString::number(value, 'g', 6);
}

// The legend has markers for a series only once the chart holds it, so call this after the series
// is added.
void HideFromLegend(QChart& chart, QAbstractSeries* series) {
  for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
}

// Room around the points so that no marker or label sits on an axis.
void FitAxis(QValueAxis& axis, double low, double high) {
  double margin = (high - low) * 0.08;
  // With one point, or all values equal, the spread is 0 and the axis would have no length: 500
  // alone gets a margin of 50, and 0 gets 1.
  if (margin <= 0) margin = std::max(std::abs(high) * 0.1, 1.0);
  axis.setRange(low - margin, high + margin);
  axis.applyNiceNumbers();
}

QScatterSeries* Ring(const QString& name, const QColor& colour, double size) {
  auto* ring = new QScatterSeries;
  ring->setName(name);
  ring->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  ring->setMarkerSize(size);
  ring->setColor(Qt::transparent);
  ring->setBorderColor(colour);
  QPen pen(colour);
  pen.setWidthF(2.5);
  ring->setPen(pen);
  ring->setBrush(Qt::NoBrush);
  return ring;
}

}  // namespace

QString PointDescription(const TradeoffChartPoint& point) {
  // The three-argument arg fills all places in one pass, so a "%2" inside a label would stay as it
  // is.
  return QStringLiteral("BLM %1\ncost %2\nboundary length %3")
      .arg(point.label, Number(point.cost), Number(point.boundary));
}

TradeoffChart MakeTradeoffChart(const TradeoffChartData& data) {
  TradeoffChart made;
  auto* chart = new QChart;
  made.chart = chart;
  // The title is drawn as HTML, so both texts are escaped and only the tags added here take
  // effect.
  chart->setTitle(data.note.isEmpty() ? data.title.toHtmlEscaped()
                                      : data.title.toHtmlEscaped() + QStringLiteral("<br><i>") +
                                            data.note.toHtmlEscaped() + QStringLiteral("</i>"));
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  // The lines as lines and the knee as its ring, not as plain boxes.
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

  auto* x = new QValueAxis;
  x->setTitleText(QStringLiteral("Cost"));
  x->setLabelFormat(QStringLiteral("%.6g"));
  auto* y = new QValueAxis;
  y->setTitleText(QStringLiteral("Boundary length"));
  y->setLabelFormat(QStringLiteral("%.6g"));
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  const auto add = [&](QAbstractSeries* series) {
    chart->addSeries(series);
    // A series can attach only to axes of the chart it already belongs to, hence addSeries first.
    series->attachAxis(x);
    series->attachAxis(y);
  };

  // For an empty list minmax_element gives end iterators, which must not be dereferenced; without
  // points the axes keep their default ranges.
  if (!data.points.empty()) {
    const auto [cheapest, dearest] = std::minmax_element(
        data.points.begin(), data.points.end(),
        [](const TradeoffChartPoint& a, const TradeoffChartPoint& b) { return a.cost < b.cost; });
    const auto [shortest, longest] =
        std::minmax_element(data.points.begin(), data.points.end(),
                            [](const TradeoffChartPoint& a, const TradeoffChartPoint& b) {
                              return a.boundary < b.boundary;
                            });
    FitAxis(*x, cheapest->cost, dearest->cost);
    FitAxis(*y, shortest->boundary, longest->boundary);
  }

  // The curve in BLM order, thin, under the front.
  auto* curve = new QLineSeries;
  curve->setName(QStringLiteral("BLM order"));
  curve->setPen(QPen(kOtherColour, 1, Qt::DashLine));
  for (const TradeoffChartPoint& point : data.points) curve->append(point.cost, point.boundary);
  add(curve);

  std::vector<const TradeoffChartPoint*> front;
  for (const TradeoffChartPoint& point : data.points) {
    if (point.onFront) front.push_back(&point);
  }
  // The points come in BLM order; sorted by cost, the front line runs from left to right without
  // doubling back.
  std::sort(
      front.begin(), front.end(),
      [](const TradeoffChartPoint* a, const TradeoffChartPoint* b) { return a->cost < b->cost; });
  auto* frontLine = new QLineSeries;
  frontLine->setName(QStringLiteral("Front"));
  frontLine->setPen(QPen(kFrontColour, 2.5));
  for (const TradeoffChartPoint* point : front) frontLine->append(point->cost, point->boundary);
  add(frontLine);

  // The rings under the points: the point on top takes the click and the hover.
  if (data.knee && *data.knee < data.points.size()) {
    const TradeoffChartPoint& knee = data.points[*data.knee];
    QScatterSeries* ring =
        Ring(QStringLiteral("Suggested knee: BLM ") + knee.label, kKneeColour, 22);
    ring->append(knee.cost, knee.boundary);
    add(ring);
  }

  // Added empty, for ShowChosenPoint to fill. Its size of 16 lies between the markers' 10 and the
  // knee's 22, so all three show when they fall on one point.
  made.chosen = Ring(QStringLiteral("Chosen"), kChosenColour, 16);
  add(made.chosen);
  HideFromLegend(*chart, made.chosen);
  // One series a point, so that each carries its own label.
  for (const TradeoffChartPoint& point : data.points) {
    auto* marker = new QScatterSeries;
    marker->setName(point.label);
    marker->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    marker->setMarkerSize(10);
    const QColor colour = point.onFront ? kFrontColour : kOtherColour;
    marker->setColor(point.onFront ? colour : QColor(Qt::white));
    marker->setBorderColor(colour);
    marker->setPointLabelsFormat(QStringLiteral("BLM ") + point.label);
    marker->setPointLabelsVisible(true);
    marker->setPointLabelsClipping(false);
    marker->append(point.cost, point.boundary);
    add(marker);
    HideFromLegend(*chart, marker);
    made.points.push_back(marker);
  }
  // Which labels fit depends on the chart's size: the window's, or the image's.
  QObject::connect(chart, &QChart::plotAreaChanged, chart,
                   [chart, points = made.points, knee = data.knee](const QRectF& area) {
                     // The lambda holds its own copy of the series pointers, since the local
                     // result is gone when the signal comes; with the chart as context, the
                     // connection ends with the chart.
                     SpreadPointLabels(*chart, points, knee, area);
                   });

  return made;
}

void ShowChosenPoint(const TradeoffChart& chart, const TradeoffChartData& data,
                     std::optional<std::size_t> index) {
  // Clearing first keeps at most one point in the ring; an index that is absent or past the end
  // leaves it empty.
  chart.chosen->clear();
  if (index && *index < data.points.size()) {
    chart.chosen->append(data.points[*index].cost, data.points[*index].boundary);
  }
}

}  // namespace velmor
