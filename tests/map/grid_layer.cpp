/*
 * Lays out a grid of cells from an origin at (100, 200) and writes it as a GDAL layer. One
 * function computes the centre of a cell; polygons and points are both built from it, and tests
 * can compare what they read back with the same function. The writer first settles the list of
 * ids, with some left out, added or shuffled, and then writes one feature for each id in that
 * order.
 */
#include "tests/map/grid_layer.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>

namespace velmor::map::test {

// With 4 columns, id 7 has c = 2 and r = 1: a square's centre is (102.5, 201.5), a hexagon's (103,
// 200 + √3). Hexagons have side 1, and odd columns sit half a row higher so that neighbours share
// edges.
CellCentre CentreOf(const GridLayer& grid, std::int64_t id) {
  const auto c = static_cast<double>((id - 1) % grid.columns);
  const auto r = static_cast<double>((id - 1) / grid.columns);
  if (!grid.hexagons) return {100 + c + 0.5, 200 + r + 0.5};
  const double h = std::sqrt(3.0);
  return {100 + 1.5 * c, 200 + h * r + ((id - 1) % grid.columns % 2 ? h / 2 : 0)};
}

namespace {

OGRPolygon Cell(const GridLayer& grid, std::int64_t id) {
  const CellCentre centre = CentreOf(grid, id);
  OGRLinearRing ring;
  if (grid.hexagons) {
    // The seventh point uses angle 0 again instead of 2π, whose rounded sine is not 0, so the ring
    // closes exactly.
    for (int k = 0; k <= 6; ++k) {
      const double angle = M_PI / 3 * (k % 6);
      ring.addPoint(centre.x + std::cos(angle), centre.y + std::sin(angle));
    }
  } else {
    const double x = centre.x - 0.5, y = centre.y - 0.5;
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}) {
      ring.addPoint(x + dx, y + dy);
    }
  }
  OGRPolygon polygon;
  polygon.addRing(&ring);
  return polygon;
}

}  // namespace

void WriteGridLayer(const std::string& path, const GridLayer& grid) {
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(grid.driver.c_str());
  // A failed ASSERT returns from this function only; the calling test goes on.
  ASSERT_NE(driver, nullptr);
  std::error_code error;
  // A second call with the same GeoPackage path adds a layer to it.
  const bool adding = grid.driver == "GPKG" && std::filesystem::exists(path, error);
  GDALDataset* dataset = adding ? GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE)
                                : driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
  ASSERT_NE(dataset, nullptr) << CPLGetLastErrorMsg();
  OGRSpatialReference system;
  system.importFromEPSG(3857);
  OGRLayer* layer =
      dataset->CreateLayer(grid.layer.c_str(), grid.coordinateSystem ? &system : nullptr,
                           grid.points ? wkbPoint : wkbPolygon, nullptr);
  ASSERT_NE(layer, nullptr) << CPLGetLastErrorMsg();
  OGRFieldDefn id(grid.idField.c_str(), grid.realIds ? OFTReal : OFTInteger);
  OGRFieldDefn name("name", OFTString);
  ASSERT_EQ(layer->CreateField(&id), OGRERR_NONE);
  ASSERT_EQ(layer->CreateField(&name), OGRERR_NONE);

  std::vector<std::int64_t> ids;
  for (std::int64_t i = 1; i <= grid.columns * grid.rows; ++i) {
    if (std::find(grid.leftOut.begin(), grid.leftOut.end(), i) == grid.leftOut.end())
      ids.push_back(i);
  }
  ids.insert(ids.end(), grid.extra.begin(), grid.extra.end());
  // The fixed seed repeats the same order on every run with a given standard library.
  if (grid.shuffled) std::shuffle(ids.begin(), ids.end(), std::mt19937(7));
  for (const std::int64_t i : ids) {
    OGRFeature feature(layer->GetLayerDefn());
    if (grid.realIds) {
      feature.SetField(0, static_cast<double>(i));
    } else {
      feature.SetField(0, static_cast<GIntBig>(i));
    }
    feature.SetField(1, ("unit " + std::to_string(i)).c_str());
    if (grid.points) {
      const CellCentre centre = CentreOf(grid, i);
      OGRPoint point(centre.x, centre.y);
      feature.SetGeometry(&point);
    } else {
      const OGRPolygon polygon = Cell(grid, i);
      feature.SetGeometry(&polygon);
    }
    ASSERT_EQ(layer->CreateFeature(&feature), OGRERR_NONE);
  }
  // Closing flushes the layer to disk, so it must come before anyone reads the file.
  GDALClose(dataset);
}

}  // namespace velmor::map::test
