#pragma once

// Planning unit layers made through GDAL's API for the tests: a grid of squares or hexagons.

#include <cstdint>
#include <string>
#include <vector>

namespace velmor::map::test {

struct GridLayer {
  std::string driver = "GPKG";  // or "ESRI Shapefile"
  std::string layer = "units";
  int columns = 4;  // unit i (from 1) in column (i - 1) % columns, row (i - 1) / columns
  int rows = 4;
  bool hexagons = false;
  bool realIds = false;   // the ids in a Real field, as shapefiles often hold them
  bool shuffled = false;  // the features out of id order
  bool points = false;    // each unit a point instead of a polygon
  bool coordinateSystem = true;
  std::string idField = "puid";
  std::vector<std::int64_t> leftOut;  // units without a feature
  std::vector<std::int64_t> extra;    // features without a unit, put at the grid's end
};

// Writes the layer into `path` (a new file, or a new layer of an existing GeoPackage).
void WriteGridLayer(const std::string& path, const GridLayer& grid);

// The centre of unit `id`'s cell in the layer's coordinates.
struct CellCentre {
  double x, y;
};
CellCentre CentreOf(const GridLayer& grid, std::int64_t id);

}  // namespace velmor::map::test
