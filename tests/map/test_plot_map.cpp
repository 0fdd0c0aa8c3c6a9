// velmor --plot with a planning unit layer: the best solution of every setting side by side.

#include <gtest/gtest.h>
#include <QImage>

#include <sstream>

#include "app/plot_command.h"
#include "editor/map/map_colours.h"
#include "tests/map/map_sweep.h"
#include "tests/support/scratch_files.h"
#include "ui/core_file_name.h"

namespace velmor::test {
namespace {

using map::test::MapSweep;

TEST(PlotMap, DrawsEachSettingsBestSolutionOnTheLayer) {
  // Empty arguments replace the default "--layer LAYER", so the sweep is made without a layer and
  // the plot command is given one below.
  const MapSweep sweep(std::vector<std::string>{});
  sweep.RunJobs();
  for (const char* name : {"map.png", "map.svg"}) {
    std::ostringstream err;
    const std::string image = sweep.run() / name;
    ASSERT_EQ(PlotSweep(sweep.sweep(), image, std::nullopt, sweep.layer(), false, err), 0)
        << err.str();
    EXPECT_NE(err.str().find("joined by its field puid"), std::string::npos) << err.str();
    // For the SVG only the presence of its root element is checked; the colours are counted in the
    // PNG.
    if (std::string(name) == "map.svg") {
      EXPECT_NE(ReadBytes(image).find("<svg"), std::string::npos);
      continue;
    }
    const QImage drawn(FromCoreFileName(image));
    ASSERT_FALSE(drawn.isNull());
    // Both settings' maps hold the locked-in unit's colour and the selected units'.
    int lockedIn = 0, selected = 0;
    const QColor lockedColour = MapClasses(MapModeKind::BestSolution)[2].colour;
    const QColor selectedColour = MapClasses(MapModeKind::BestSolution).back().colour;
    // Every second pixel in both directions is enough for comparing areas and reads a quarter of
    // the image.
    for (int y = 0; y < drawn.height(); y += 2) {
      for (int x = 0; x < drawn.width(); x += 2) {
        lockedIn += drawn.pixelColor(x, y) == lockedColour ? 1 : 0;
        selected += drawn.pixelColor(x, y) == selectedColour ? 1 : 0;
      }
    }
    EXPECT_GT(lockedIn, 0);
    // One unit per map is locked in, so the selected colour has to cover more than ten times that
    // unit's visible area. A map that coloured only a few cells would fail.
    EXPECT_GT(selected, 10 * lockedIn);
  }
}

// The layer beside the base is found and drawn, unless the chart is asked for.
TEST(PlotMap, TheChartIsDrawnInsteadWhenAskedForWhateverLayerIsFound) {
  // Neither the sweep nor the plot command is told of a layer here, so it has to be found from
  // where it lies, beside the unit file.
  const MapSweep sweep(std::vector<std::string>{});
  sweep.RunJobs();
  for (const bool chart : {false, true}) {
    std::ostringstream err;
    const std::string image = sweep.run() / (chart ? "chart.svg" : "map.svg");
    ASSERT_EQ(PlotSweep(sweep.sweep(), image, std::nullopt, std::nullopt, chart, err), 0)
        << err.str();
    const std::string text = ReadBytes(image);
    // Comparing "not found" with `chart` checks both rounds at once: the title must be there for
    // the map and missing for the chart. The join note below works the same way.
    EXPECT_EQ(text.find("<title>Best solutions</title>") == std::string::npos, chart) << chart;
    EXPECT_EQ(text.find("BLM 100000") != std::string::npos, true);
    EXPECT_EQ(err.str().find("joined by its field puid") == std::string::npos, chart) << err.str();
  }
}

TEST(PlotMap, ALayerWhoseIdsDoNotMatchIsSaid) {
  const MapSweep sweep(std::vector<std::string>{});
  sweep.RunJobs();
  map::test::GridLayer other;
  other.columns = other.rows = 2;
  // The 2 by 2 grid gives ids 1 to 4, and 500 and 501 match nothing. That is 4 of 36 units, while
  // 90 % of 36 is 32.4, so at least 33 are needed.
  other.extra = {500, 501};
  const std::string layer = sweep.run() / "other.gpkg";
  map::test::WriteGridLayer(layer, other);
  std::ostringstream err;
  EXPECT_EQ(PlotSweep(sweep.sweep(), sweep.run() / "map.png", std::nullopt, layer, false, err), 1);
  EXPECT_NE(err.str().find("no field matches the planning unit ids: of 36 units at least 33"),
            std::string::npos)
      << err.str();
}

}  // namespace
}  // namespace velmor::test
