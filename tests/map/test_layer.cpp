// Planning unit layers read through the map module and joined to the planning units.

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "map/map_failure.h"
#include "map/map_loader.h"
#include "map/unit_join.h"
#include "tests/map/grid_layer.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"

namespace {

using velmor::map::GeometryKind;
using velmor::map::JoinUnits;
using velmor::map::LayerData;
using velmor::map::MapError;
using velmor::map::test::CentreOf;
using velmor::map::test::GridLayer;
using velmor::map::test::WriteGridLayer;

// Ids run from 1 without gaps, so unit u sits at index u - 1, which the tests rely on when they
// look up a unit's feature.
std::vector<std::int64_t> Units(std::int64_t count) {
  std::vector<std::int64_t> ids(static_cast<std::size_t>(count));
  std::iota(ids.begin(), ids.end(), 1);
  return ids;
}

// The middle of a feature's first ring.
std::pair<double, double> Middle(const velmor::map::LayerFeature& feature) {
  double x = 0, y = 0;
  const auto& ring = feature.parts.at(0);
  // The ring's last point repeats its first. Counting it would pull the mean towards that corner,
  // so it is left out of both the sum and the divisor.
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    x += ring[i].x;
    y += ring[i].y;
  }
  return {x / double(ring.size() - 1), y / double(ring.size() - 1)};
}

TEST(PlanningUnitLayer, JoinsShuffledRealIdsInAGeoPackageAndAShapefile) {
  for (const char* driver : {"GPKG", "ESRI Shapefile"}) {
    SCOPED_TRACE(driver);
    const velmor::test::ScratchDir dir;
    GridLayer grid;
    grid.driver = driver;
    // The GeoPackage round uses hexagons and the shapefile round squares, so both cell shapes are
    // read back.
    grid.hexagons = std::string(driver) == "GPKG";
    grid.realIds = grid.shuffled = true;
    // Unit 6 loses its feature and a feature 99 is added, so the layer still holds 16 features.
    // The join finds 15 of 16 units, which is above the 90 % it asks for.
    grid.leftOut = {6};
    grid.extra = {99};
    const std::string file = dir / (grid.hexagons ? "units.gpkg" : "units.shp");
    WriteGridLayer(file, grid);

    const LayerData layer = velmor::map::LoadMapModule()->ReadLayer(file, "");
    EXPECT_EQ(layer.features.size(), 16u);
    EXPECT_NE(layer.coordinateSystem.find("EPSG:3857"), std::string::npos)
        << layer.coordinateSystem;
    const auto join = JoinUnits(layer, Units(16));
    EXPECT_EQ(join.field, "puid");
    EXPECT_EQ(join.unitsWithoutFeature, 1u);
    EXPECT_EQ(join.featuresWithoutUnit, 1u);
    // Index 5 is unit 6, the one left out.
    EXPECT_EQ(join.featureOfUnit[5], velmor::map::kNoMatch);
    EXPECT_EQ(velmor::map::JoinNote(join),
              "1 planning unit has no feature, 1 feature has no planning unit");
    // The features are shuffled, so only a correct join leads from a unit to the polygon around
    // its own centre. The tolerance covers the rounding of the mean.
    for (const std::int64_t unit : {1, 7, 16}) {
      const auto& feature =
          layer.features.at(static_cast<std::size_t>(join.featureOfUnit[unit - 1]));
      EXPECT_EQ(feature.kind, GeometryKind::Polygon);
      const auto [x, y] = Middle(feature);
      EXPECT_NEAR(x, CentreOf(grid, unit).x, 1e-9) << unit;
      EXPECT_NEAR(y, CentreOf(grid, unit).y, 1e-9) << unit;
    }
  }
}

// The id field: of the fields that match 90 % of the units, the one with the id's name, else
// the one that matches most.
TEST(PlanningUnitLayer, ChoosesTheIdField) {
  // Makes a field for 20 features: the first `count` hold first, first + 1 and so on, the rest
  // hold no value. field("area", 5, 20) holds 5 to 24, of which 5 to 20 match units 1 to 20, so it
  // counts 16 matches.
  auto field = [](const char* name, std::int64_t first, std::int64_t count) {
    velmor::map::IdCandidate candidate{name, {}};
    for (std::int64_t i = 0; i < 20; ++i) {
      candidate.values.push_back(i < count ? std::optional<std::int64_t>(first + i) : std::nullopt);
    }
    return candidate;
  };
  // Of 20 units, 18 must match. In the first case both fields pass (20 and 19) and the name ID
  // decides. In the second Pu_Id has the name but only 17 matches, so code is taken. In the third
  // area has 16 and drops out, and code wins over zone by 19 to 18.
  const struct {
    std::vector<velmor::map::IdCandidate> fields;
    const char* chosen;
  } cases[] = {
      {{field("code", 1, 20), field("ID", 1, 19)}, "ID"},
      {{field("code", 1, 20), field("Pu_Id", 1, 17)}, "code"},
      {{field("area", 5, 20), field("code", 1, 19), field("zone", 1, 18)}, "code"},
  };
  for (const auto& c : cases) {
    LayerData layer;
    layer.features.resize(20);
    layer.idFields = c.fields;
    EXPECT_EQ(JoinUnits(layer, Units(20)).field, c.chosen);
  }
  LayerData layer;
  layer.file = "units.gpkg";
  layer.layer = "cells";
  // Both fall short of 18: code matches 17 units, and zone holds 5 to 22, of which 16 are units.
  layer.idFields = {field("code", 1, 17), field("zone", 5, 18)};
  try {
    JoinUnits(layer, Units(20));
    ADD_FAILURE();
  } catch (const MapError& error) {
    EXPECT_STREQ(error.what(),
                 "units.gpkg:cells: no field matches the planning unit ids: of 20 units at least "
                 "18 must find a feature; fields tried, with the units they match: code (17), "
                 "zone (16)");
  }
}

TEST(PlanningUnitLayer, SaysWhatIsWrongWithABadLayer) {
  const velmor::test::ScratchDir dir;
  velmor::test::WriteBytes(dir / "notes.gpkg", "not a layer at all\n");
  GridLayer named;
  named.idField = "label";
  GridLayer second;
  second.layer = "more";
  // Two calls on one path give a file with the layers units and more, which makes an empty layer
  // name ambiguous.
  WriteGridLayer(dir / "two.gpkg", GridLayer{});
  WriteGridLayer(dir / "two.gpkg", second);

  // The raster driver is found because WriteGridLayer has already registered GDAL's drivers; this
  // has to stay after those calls.
  GDALDriver* tiff = GetGDALDriverManager()->GetDriverByName("GTiff");
  ASSERT_NE(tiff, nullptr);
  GDALClose(tiff->Create((dir / "elevation.tif").c_str(), 4, 4, 1, GDT_Byte, nullptr));

  const auto module = velmor::map::LoadMapModule();
  const struct {
    std::string file, layer;
    std::string message;
  } cases[] = {
      {dir / "absent.gpkg", "", dir / "absent.gpkg" + " does not exist"},
      {dir / "notes.gpkg", "", "GDAL cannot open " + dir / "notes.gpkg" + " as a vector file"},
      {dir / "elevation.tif", "", dir / "elevation.tif" + " is a raster, not a vector file"},
      {dir / "two.gpkg", "", dir / "two.gpkg" + " holds several layers (units, more): name one"},
      {dir / "two.gpkg", "other", dir / "two.gpkg" + " has no layer other"},
  };
  for (const auto& c : cases) {
    try {
      module->ReadLayer(c.file, c.layer);
      ADD_FAILURE() << c.file;
    } catch (const MapError& error) {
      // Position 0 means that the message starts with the expected text; anything may follow it.
      EXPECT_EQ(std::string(error.what()).find(c.message), 0u) << error.what();
    }
  }
  EXPECT_EQ(module->ReadLayer(dir / "two.gpkg", "more").layer, "more");

  // Beside a layer of points, the one layer of polygons is the planning units'.
  GridLayer centres;
  // The points are written first, so a reader that simply took the first layer would return the
  // wrong one.
  centres.layer = "centres";
  centres.points = true;
  WriteGridLayer(dir / "mixed.gpkg", centres);
  WriteGridLayer(dir / "mixed.gpkg", GridLayer{});
  EXPECT_EQ(module->ReadLayer(dir / "mixed.gpkg", "").layer, "units");
}

TEST(PlanningUnitLayer, DrawsPointsAndSaysAMissingCoordinateSystem) {
  const velmor::test::ScratchDir dir;
  GridLayer grid;
  grid.driver = "ESRI Shapefile";
  grid.points = true;
  grid.coordinateSystem = false;
  WriteGridLayer(dir / "points.shp", grid);
  const LayerData layer = velmor::map::LoadMapModule()->ReadLayer(dir / "points.shp", "");
  EXPECT_EQ(layer.coordinateSystem, "");
  EXPECT_EQ(layer.coordinateNote, "it has no coordinate system: drawn in its own coordinates");
  ASSERT_EQ(layer.features.size(), 16u);
  EXPECT_EQ(layer.features[0].kind, GeometryKind::Point);
  // Points carry ids just as polygons do, so every unit finds its feature.
  EXPECT_EQ(JoinUnits(layer, Units(16)).unitsWithoutFeature, 0u);
}

TEST(PlanningUnitLayer, ALayerWithoutIntegerFieldsIsRefused) {
  // Filled in by hand, without a file: no candidate for the id, only the names of other fields,
  // which the message has to list.
  LayerData layer;
  layer.file = "units.gpkg";
  layer.otherFields = {"name", "area"};
  try {
    JoinUnits(layer, Units(4));
    ADD_FAILURE();
  } catch (const MapError& error) {
    EXPECT_STREQ(error.what(),
                 "units.gpkg has no integer field to hold the planning unit ids (fields: name, "
                 "area)");
  }
}

// GDAL comes with the module, when a map is first asked for: the programs do not load it at
// start-up.
TEST(PlanningUnitLayer, OnlyTheMapModuleLinksGdal) {
  // ldd prints the shared libraries that a program is linked to, including those reached through
  // other libraries. Its errors go into the same output, so a failure message shows them.
  const CliResult programs = RunBash("ldd " + ShellQuoted(VELMOR_CLI) + " " +
                                     ShellQuoted(VELMOR_BINARY_DIR "/app/velmor") + " 2>&1");
  EXPECT_EQ(programs.out.find("libgdal"), std::string::npos) << programs.out;
  // The counterpart of the check above: the module must show the library under the very name that
  // the programs must not.
  const CliResult module =
      RunBash("ldd " + ShellQuoted(VELMOR_BINARY_DIR "/libexec/velmor/velmor-map.so"));
  EXPECT_NE(module.out.find("libgdal"), std::string::npos) << module.out;
}

}  // namespace
