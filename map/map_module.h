#pragma once

#include <optional>
#include <string>
#include <vector>

#include "map/layer_data.h"

namespace velmor::map {

// A column the written layer gets: one value a feature of the source, empty for null.
struct LayerColumn {
  std::string name;
  bool real = false;  // a Real column, else an Integer one
  std::vector<std::optional<double>> values;
};

// What to write: the source layer's geometry in its own coordinate system, its id field and
// the columns, as a GeoPackage at `out` (replaced once the new one is complete).
struct LayerWrite {
  std::string sourceFile;
  std::string sourceLayer;
  std::string idField;
  std::vector<LayerColumn> columns;
  std::string out;
};

// The part of Velmor that links GDAL, loaded when a map is first asked for. Each call throws
// MapError with a message that names the file.
class MapModule {
 public:
  virtual ~MapModule() = default;
  // The layer named, or else the one layer with polygons in the file.
  virtual LayerData ReadLayer(const std::string& file, const std::string& layer) const = 0;
  virtual void WriteLayer(const LayerWrite& write) const = 0;
};

// The module's one entry, as `extern "C"`: a new MapModule that the caller deletes.
inline constexpr const char* kMapModuleEntry = "VelmorNewMapModule";
using MapModuleEntry = MapModule* (*)();

}  // namespace velmor::map
