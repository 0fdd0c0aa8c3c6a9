/*
 * Prepares a whole sweep for the map tests: the constructor writes the layer, derives the unit
 * file from the same grid, writes the parameters and then runs the sweep command. The jobs are run
 * separately, by feeding the sweep's jobs.txt to bash.
 */
#include "tests/map/map_sweep.h"

#include <gtest/gtest.h>

#include "params/text_file.h"
#include "tests/support/cli_runner.h"

namespace velmor::map::test {

using check::test::SetLine;
using check::test::ValidSet;
using check::test::WrittenLines;

MapSweep::MapSweep(const std::vector<std::string>& sweepArgs, const std::vector<std::string>& lists)
    : sweep_(run_ / "sweep") {
  grid_.columns = grid_.rows = kSide;
  grid_.realIds = grid_.shuffled = true;
  grid_.leftOut = {36};
  grid_.extra = {99};
  WriteGridLayer(layer(), grid_);
  std::string units = "id,cost,status,xloc,yloc\n";
  for (int id = 1; id <= kSide * kSide; ++id) {
    const CellCentre centre = CentreOf(grid_, id);
    units += std::to_string(id) + ',' + std::to_string(10 + id % 3) + ',' +
             (id == 1   ? "2"
              : id == 2 ? "3"
                        : "0") +
             ',' + std::to_string(centre.x) + ',' + std::to_string(centre.y) + '\n';
  }
  run_.Write("input/pu.dat", units);
  std::vector<std::string> lines = WrittenLines(ValidSet());
  SetLine(lines, "NUMREPS", "NUMREPS 3");
  for (const char* save : {"SAVERUN", "SAVEBEST", "SAVESUMSOLN"}) {
    SetLine(lines, save, std::string(save) + " 3");
  }
  run_.Write("input.dat", JoinLines(lines));
  std::vector<std::string> args = {"sweep", "--out", sweep_, "--trenova", VELMOR_TRENOVA_STANDIN};
  // Callers cannot know the layer's path before the run directory exists, so they write LAYER in
  // its place.
  for (const std::string& arg : sweepArgs) args.push_back(arg == "LAYER" ? layer() : arg);
  args.push_back(run_ / "input.dat");
  args.insert(args.end(), lists.begin(), lists.end());
  const CliResult made = RunCli(args);
  // ASSERT cannot be used in a constructor, so a failed sweep is recorded and construction goes
  // on.
  EXPECT_EQ(made.status, 0) << made.err;
}

void MapSweep::RunJobs(const std::string& only) const {
  // The filter is a fixed string, and "--" keeps one that starts with a dash from being read as an
  // option.
  RunBash((only.empty() ? "bash " : "grep -F -- " + ShellQuoted(only) + " ") +
          ShellQuoted(sweep_ + "/jobs.txt") + (only.empty() ? "" : " | bash"));
}

}  // namespace velmor::map::test
