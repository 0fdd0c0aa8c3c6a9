#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmor::map {

struct LayerPoint {
  double x = 0;
  double y = 0;
};

enum class GeometryKind { None, Point, Line, Polygon };

// One feature's geometry in the layer's own coordinates: the rings of its polygons (outer and
// holes alike, drawn even-odd), the paths of its lines, or its points, each a part of one.
struct LayerFeature {
  GeometryKind kind = GeometryKind::None;
  std::vector<std::vector<LayerPoint>> parts;
};

// A field that can hold planning unit ids: Integer, Integer64, or Real with whole values only.
// One value a feature; empty where the feature's value is null.
struct IdCandidate {
  std::string name;
  std::vector<std::optional<std::int64_t>> values;
};

// A planning unit layer as read: where it is, its coordinate system, its features and the
// fields that can hold ids.
struct LayerData {
  std::string file;
  std::string layer;
  std::string coordinateSystem;  // its name; empty when the layer has none
  std::string coordinateNote;    // said when it has none or several
  std::vector<LayerFeature> features;
  std::vector<IdCandidate> idFields;
  std::vector<std::string> otherFields;  // the fields that cannot hold ids, for messages
};

}  // namespace velmor::map
