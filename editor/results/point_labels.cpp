#include "editor/results/point_labels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <unordered_map>

namespace velmor {
namespace {

constexpr double kGap = 2;  // between a label and what it must not touch

// Boxes by the cells of a coarse grid, so that a test for overlap looks only near the box.
class BoxGrid {
 public:
  explicit BoxGrid(double cell) : cell_(cell) {}

  void add(const QRectF& box) {
    forCells(box, [&](long long key) {
      cells_[key].push_back(box);
      return true;
    });
  }
  bool overlaps(const QRectF& box) const {
    bool hit = false;
    forCells(box, [&](long long key) {
      const auto found = cells_.find(key);
      if (found != cells_.end()) {
        for (const QRectF& other : found->second) {
          if (other.intersects(box)) {
            hit = true;
            return false;
          }
        }
      }
      return true;
    });
    return hit;
  }

 private:
  template <typename Visit>
  void forCells(const QRectF& box, Visit visit) const {
    const auto low = [&](double v) { return static_cast<long long>(std::floor(v / cell_)); };
    for (long long x = low(box.left()); x <= low(box.right()); ++x) {
      for (long long y = low(box.top()); y <= low(box.bottom()); ++y) {
        if (!visit(x * 1000003LL + y)) return;
      }
    }
  }

  double cell_;
  std::unordered_map<long long, std::vector<QRectF>> cells_;
};

QRectF MarkerBox(const LabelledPoint& point) {
  const double half = point.marker / 2;
  return QRectF(point.at.x() - half, point.at.y() - half, point.marker, point.marker);
}

// The label's box at `centre`, with room for the gap.
QRectF BoxAt(QPointF centre, QSizeF label) {
  return QRectF(centre.x() - label.width() / 2 - kGap, centre.y() - label.height() / 2 - kGap,
                label.width() + 2 * kGap, label.height() + 2 * kGap);
}

// Where a label may go, nearest first: above, below, right and left of the marker; then
// farther off in eight directions, joined to the point by a leader line.
std::vector<std::pair<QPointF, bool>> Candidates(const LabelledPoint& point) {
  const double w = point.label.width() / 2 + kGap;
  const double h = point.label.height() / 2 + kGap;
  const double m = point.marker / 2 + kGap;
  const QPointF p = point.at;
  std::vector<std::pair<QPointF, bool>> near = {{p + QPointF(0, -m - h), false},
                                                {p + QPointF(0, m + h), false},
                                                {p + QPointF(m + w, 0), false},
                                                {p + QPointF(-m - w, 0), false}};
  for (const double reach : {3 * h + m, 5 * h + m}) {
    for (int k = 0; k < 8; ++k) {
      const double angle = -M_PI / 2 + k * M_PI / 4;
      near.emplace_back(p + QPointF(std::cos(angle) * (reach + w), std::sin(angle) * reach), true);
    }
  }
  return near;
}

// The line from a point towards its label's centre, ended where it meets the label's box.
QLineF ToEdge(const QLineF& line, const QRectF& box) {
  const QLineF edges[] = {{box.topLeft(), box.topRight()},
                          {box.topRight(), box.bottomRight()},
                          {box.bottomRight(), box.bottomLeft()},
                          {box.bottomLeft(), box.topLeft()}};
  for (const QLineF& edge : edges) {
    QPointF meets;
    if (line.intersects(edge, &meets) == QLineF::BoundedIntersection) return {line.p1(), meets};
  }
  return line;
}

}  // namespace

std::vector<std::optional<LabelPlace>> PlaceLabels(const std::vector<LabelledPoint>& points,
                                                   const std::vector<std::size_t>& order,
                                                   const QRectF& area) {
  std::vector<std::optional<LabelPlace>> places(points.size());
  BoxGrid markers(32);
  for (const LabelledPoint& point : points) markers.add(MarkerBox(point));
  BoxGrid labels(32);
  for (const std::size_t i : order) {
    const LabelledPoint& point = points[i];
    if (!area.contains(point.at)) continue;
    for (const auto& [centre, leader] : Candidates(point)) {
      const QRectF box = BoxAt(centre, point.label);
      if (!area.contains(box) || labels.overlaps(box)) continue;
      // Beside its own marker by construction: any marker it covers is another point's.
      const QRectF inner = box.adjusted(kGap, kGap, -kGap, -kGap);
      if (markers.overlaps(inner)) continue;
      labels.add(box);
      LabelPlace place{inner, std::nullopt};
      if (leader) place.leader = ToEdge(QLineF(point.at, centre), box);
      places[i] = place;
      break;
    }
  }
  return places;
}

PointLabels::PointLabels(QGraphicsItem* parent, std::vector<QString> texts,
                         std::vector<double> markers, std::vector<std::size_t> order)
    : QGraphicsObject(parent),
      texts_(std::move(texts)),
      markers_(std::move(markers)),
      order_(std::move(order)) {
  setZValue(10);  // over the series
}

void PointLabels::layOut(const std::vector<QPointF>& at, const QRectF& area) {
  const QFontMetricsF metrics(font_);
  std::vector<LabelledPoint> points;
  points.reserve(at.size());
  for (std::size_t i = 0; i < at.size() && i < texts_.size(); ++i)
    points.push_back(
        {at[i], markers_[i], QSizeF(metrics.horizontalAdvance(texts_[i]), metrics.height())});
  prepareGeometryChange();
  places_ = PlaceLabels(points, order_, area);
  bounds_ = area;
  update();
}

void PointLabels::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setFont(font_);
  for (const std::optional<LabelPlace>& place : places_) {
    if (!place || !place->leader) continue;
    painter->setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
    painter->drawLine(*place->leader);
  }
  // Each label on a light ground: readable over a line it crosses, which still shows through.
  const QColor ground(255, 255, 255, 170);
  for (std::size_t i = 0; i < places_.size(); ++i) {
    if (!places_[i]) continue;
    painter->fillRect(places_[i]->box, ground);
    painter->setPen(Qt::black);
    painter->drawText(places_[i]->box, Qt::AlignCenter, texts_[i]);
  }
}

}  // namespace velmor
