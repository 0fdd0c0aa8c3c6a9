#pragma once

// A BLM sweep of a grid of planning units with its layer, run by the stand-in: what the map's
// tests draw and write.

#include <string>
#include <vector>

#include "tests/map/grid_layer.h"
#include "tests/support/run_directory.h"

namespace velmor::map::test {

class MapSweep {
 public:
  static constexpr int kSide = 6;  // units 1 to 36; 1 locked in, 2 locked out

  // The run directory with input/pu.dat of the grid and input/units.gpkg, its layer (ids as
  // Real, shuffled, unit 36 without a feature, a feature 99 without a unit). `sweepArgs` go
  // to the companion's sweep before BASE, `lists` after it.
  explicit MapSweep(const std::vector<std::string>& sweepArgs = {"--layer", "LAYER"},
                    const std::vector<std::string>& lists = {"BLM=0,100000"});

  // Runs every job, or those whose line holds `only`.
  void RunJobs(const std::string& only = "") const;

  const GridLayer& grid() const { return grid_; }
  std::string layer() const { return run_ / "input/units.gpkg"; }
  const std::string& sweep() const { return sweep_; }
  const check::test::RunDirectory& run() const { return run_; }

 private:
  check::test::RunDirectory run_;
  GridLayer grid_;
  std::string sweep_;
};

}  // namespace velmor::map::test
