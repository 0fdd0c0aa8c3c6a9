/*
 * Decides which points of the chart show their labels by working out where each label would fall.
 * A point's value is scaled to the plot area, a rectangle is measured above it, and that rectangle
 * is tested against the labels already accepted. An earlier label is never withdrawn for a later
 * one, so the order of the points settles who wins.
 */
#include "editor/results/point_labels.h"

#include <QChart>
#include <QFontMetricsF>
#include <QScatterSeries>
#include <QValueAxis>

namespace velmor {
namespace {

// Where Qt Charts draws a point's label: centred over the point, just above its marker.
QRectF LabelRect(const QScatterSeries& series, QPointF at) {
  const QFontMetricsF metrics(series.pointLabelsFont());
  // Measures the format string as it stands, so it has to be the label's final text, without
  // placeholders for the point's values.
  const QRectF text = metrics.boundingRect(series.pointLabelsFormat());
  const double gap = 2;  // between labels, so that two do not touch
  // For a point at (200, 100) with a marker of 10, the text's bottom is at 93. Text 40 wide and 14
  // high then gives a rectangle from 178 to 222 across and 77 to 95 down.
  const double bottom = at.y() - series.markerSize() / 2 - 2;
  return QRectF(at.x() - text.width() / 2 - gap, bottom - metrics.height() - gap,
                text.width() + 2 * gap, metrics.height() + 2 * gap);
}

// Gives the place on the axis as a fraction: 15 on an axis from 10 to 30 is 0.25. An axis without
// extent would divide by zero, so its values go in the middle.
double Scaled(double value, const QValueAxis& axis) {
  const double span = axis.max() - axis.min();
  return span > 0 ? (value - axis.min()) / span : 0.5;
}

}  // namespace

void SpreadPointLabels(const QChart& chart, const std::vector<QScatterSeries*>& points,
                       std::optional<std::size_t> knee, const QRectF& plotArea) {
  // A missing axis or one of another kind gives null, and the labels are then left as they are,
  // since Scaled() holds for linear axes.
  const auto* x = qobject_cast<const QValueAxis*>(chart.axes(Qt::Horizontal).value(0));
  const auto* y = qobject_cast<const QValueAxis*>(chart.axes(Qt::Vertical).value(0));
  if (x == nullptr || y == nullptr) return;

  // With the knee at 2 among four points, the order is 2, 0, 1, 3. A knee out of range is ignored
  // and the points keep their own order.
  std::vector<std::size_t> order;
  if (knee && *knee < points.size()) order.push_back(*knee);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i != knee) order.push_back(i);
  }
  std::vector<QRectF> shown;
  for (const std::size_t i : order) {
    QScatterSeries& series = *points[i];
    if (series.count() == 0) continue;
    const QPointF value = series.at(0);
    // Pixels grow downwards, so the height is taken off the bottom edge.
    const QPointF at(plotArea.left() + Scaled(value.x(), *x) * plotArea.width(),
                     plotArea.bottom() - Scaled(value.y(), *y) * plotArea.height());
    const QRectF label = LabelRect(series, at);
    bool free = true;
    for (const QRectF& other : shown) free = free && !other.intersects(label);
    // Set both ways, so a label hidden by an earlier call can come back when there is room.
    series.setPointLabelsVisible(free);
    if (free) shown.push_back(label);
  }
}

}  // namespace velmor
