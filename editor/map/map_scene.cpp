/*
 * Turns a layer into polygons with bounds and finds the features in an area or under a point
 * without walking through the whole layer. The constructor copies the geometry and enters each
 * feature in the grid cells its bounds touch; featuresIn() gathers the cells an area covers and
 * checks the bounds, and featureAt() tests the shapes of that shorter list. The lists run
 * parallel, indexed by the feature's place in the layer, and the queries change nothing.
 */
#include "editor/map/map_scene.h"

#include <algorithm>
#include <cmath>

namespace velmor {

namespace {

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length = QPointF::dotProduct(d, d);
  // `t` is the place along the segment, held to its ends. From (0, 0) to (10, 0), the point (3, 4)
  // gives 0.3 and distance 4, and (13, 4) gives 1 and distance 5. A segment without length counts
  // as its first point.
  const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0) : 0;
  const QPointF nearest = a + t * d;
  return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Whether two rectangles meet, also where one has no width or height (a point's bounds).
bool Meet(const QRectF& a, const QRectF& b) {
  // QRectF::intersects is false for a rectangle without width or height, hence the comparison by
  // hand; touching edges count as meeting.
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
         b.top() <= a.bottom();
}

}  // namespace

MapScene::MapScene(const map::LayerData& layer, const map::UnitJoin& join)
    : unitOfFeature_(join.unitOfFeature) {
  const std::size_t count = layer.features.size();
  kinds_.reserve(count);
  parts_.reserve(count);
  bounds_.reserve(count);
  for (const map::LayerFeature& feature : layer.features) {
    kinds_.push_back(feature.kind);
    std::vector<QPolygonF> parts;
    QRectF bounds;
    for (const std::vector<map::LayerPoint>& part : feature.parts) {
      QPolygonF polygon;
      polygon.reserve(static_cast<qsizetype>(part.size()));
      for (const map::LayerPoint& point : part) polygon.append(QPointF(point.x, point.y));
      const QRectF partBounds = polygon.boundingRect();
      bounds = bounds.isNull() ? partBounds : bounds.united(partBounds);
      parts.push_back(std::move(polygon));
    }
    parts_.push_back(std::move(parts));
    bounds_.push_back(bounds);
    if (!feature.parts.empty()) extent_ = extent_.isNull() ? bounds : extent_.united(bounds);
  }
  // Features beyond the join's entries get no planning unit, so unitOf() can take any feature
  // index.
  unitOfFeature_.resize(count, map::kNoMatch);
  // The aspect below and cellOf() divide by these sides, so neither may stay zero.
  if (extent_.width() <= 0 || extent_.height() <= 0) {
    // A single point, or points on a line: room around them.
    extent_ = extent_.adjusted(-1, -1, 1, 1);
  }

  // About four features a cell.
  const double side = std::sqrt(double(std::max<std::size_t>(count, 1)) / 4);
  const double aspect = extent_.width() / extent_.height();
  // 400 features on 200 by 50 units give side 10 and aspect 4, so 20 columns and 5 rows. The upper
  // limit bounds the memory for cells.
  columns_ = std::clamp(static_cast<int>(std::ceil(side * std::sqrt(aspect))), 1, 2048);
  rows_ = std::clamp(static_cast<int>(std::ceil(side / std::sqrt(aspect))), 1, 2048);
  cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), {});
  for (std::size_t f = 0; f < count; ++f) {
    // A feature without geometry enters no cell, so featuresIn() does not list it.
    if (parts_[f].empty()) continue;
    const auto [c0, r0] = cellOf(bounds_[f].topLeft());
    const auto [c1, r1] = cellOf(bounds_[f].bottomRight());
    for (int r = r0; r <= r1; ++r) {
      for (int c = c0; c <= c1; ++c) {
        cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(c)]
            .push_back(static_cast<std::uint32_t>(f));
      }
    }
  }
}

std::pair<int, int> MapScene::cellOf(QPointF point) const {
  const int c = static_cast<int>((point.x() - extent_.left()) / extent_.width() * columns_);
  const int r = static_cast<int>((point.y() - extent_.top()) / extent_.height() * rows_);
  // A point on the far edge would give an index one past the last; it and points outside go to the
  // nearest edge cell.
  return {std::clamp(c, 0, columns_ - 1), std::clamp(r, 0, rows_ - 1)};
}

std::optional<std::size_t> MapScene::featureAt(QPointF point, double reach) const {
  const QRectF around(point.x() - reach, point.y() - reach, 2 * reach, 2 * reach);
  std::optional<std::size_t> nearest;
  double nearestDistance = reach;
  for (const std::size_t f : featuresIn(around)) {
    for (const QPolygonF& part : parts_[f]) {
      if (kinds_[f] == map::GeometryKind::Polygon) {
        if (part.containsPoint(point, Qt::OddEvenFill)) return f;
        continue;
      }
      // The last point is paired with itself, so a part of a single point is measured too.
      for (qsizetype i = 0; i < part.size(); ++i) {
        const double distance =
            DistanceToSegment(point, part[i], part[i + 1 < part.size() ? i + 1 : i]);
        if (distance <= nearestDistance) {
          nearestDistance = distance;
          nearest = f;
        }
      }
    }
  }
  return nearest;
}

std::vector<std::size_t> MapScene::featuresIn(const QRectF& area) const {
  std::vector<std::size_t> found;
  if (!Meet(area, extent_)) return found;
  const auto [c0, r0] = cellOf(area.topLeft());
  const auto [c1, r1] = cellOf(area.bottomRight());
  const bool one = c0 == c1 && r0 == r1;
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) {
      for (const std::uint32_t f :
           cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(c)]) {
        // A cell is coarser than the area asked for, so the bounds decide.
        if (Meet(bounds_[f], area)) found.push_back(f);
      }
    }
  }
  // A feature over several cells is listed once.
  if (!one) {
    // A single cell is already ascending, as the constructor fills it by index. Sorting keeps that
    // order for several cells and brings repeats together for unique().
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
  }
  return found;
}

}  // namespace velmor
