#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <cstdint>
#include <optional>
#include <vector>

#include "map/layer_data.h"
#include "map/unit_join.h"

namespace velmor {

// A planning unit layer made ready to draw and to point at: each feature's parts as polygons
// in the layer's coordinates, its bounds, its planning unit, and a grid of cells over the
// layer that lists the features each cell touches.
class MapScene {
 public:
  MapScene(const map::LayerData& layer, const map::UnitJoin& join);

  std::size_t featureCount() const { return parts_.size(); }
  map::GeometryKind kind(std::size_t feature) const { return kinds_[feature]; }
  const std::vector<QPolygonF>& parts(std::size_t feature) const { return parts_[feature]; }
  const QRectF& bounds(std::size_t feature) const { return bounds_[feature]; }
  // The planning unit's place in its file, or map::kNoMatch.
  std::int64_t unitOf(std::size_t feature) const { return unitOfFeature_[feature]; }
  // The bounds of every feature; never empty.
  const QRectF& extent() const { return extent_; }

  // The feature at `point` (layer coordinates): a polygon that holds it, else a point or line
  // within `reach`.
  std::optional<std::size_t> featureAt(QPointF point, double reach) const;
  // The features whose bounds meet `area`.
  std::vector<std::size_t> featuresIn(const QRectF& area) const;

 private:
  std::pair<int, int> cellOf(QPointF point) const;

  std::vector<map::GeometryKind> kinds_;
  std::vector<std::vector<QPolygonF>> parts_;
  std::vector<QRectF> bounds_;
  std::vector<std::int64_t> unitOfFeature_;
  QRectF extent_;
  int columns_ = 1;
  int rows_ = 1;
  std::vector<std::vector<std::uint32_t>> cells_;
};

}  // namespace velmor
