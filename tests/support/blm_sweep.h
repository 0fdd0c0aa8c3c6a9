#pragma once

#include <string>
#include <vector>

namespace velmor::test {

// A BLM sweep of the shipped example, made by the built velmor-cli: DIR/input.dat (two repeat
// runs, SCENNAME coast), and its sweep in DIR/input-sweep, one run a value.
struct BlmSweep {
  std::string directory;            // DIR: the run directory
  std::string sweep;                // DIR/input-sweep
  std::vector<std::string> files;   // each run's file, relative to DIR
  std::vector<std::string> values;  // the BLM of each run, as sweep.tsv lists it
  std::vector<std::string> scennames;
};

BlmSweep MakeBlmSweep(const std::string& directory, const std::vector<std::string>& values);
// The same over another keyword, `values` its values.
BlmSweep MakeSweep(const std::string& directory, const std::string& keyword,
                   const std::vector<std::string>& values);

// What Trenova 4 leaves for run `index` (SAVERUN and SAVESUMMARY 2): DIR/output/SCENNAME_sum.txt
// with two repeat runs, the first the best at `cost` and `boundary`.
void WriteRunSummary(const BlmSweep& sweep, std::size_t index, double cost, double boundary);

// The same with the repeat runs given, in their order.
struct SummaryRun {
  double score = 0;
  double cost = 0;
  double boundary = 0;
  double missing = 0;  // Missing_Values: the targets the run misses
};
void WriteRunSummary(const BlmSweep& sweep, std::size_t index, const std::vector<SummaryRun>& runs);

}  // namespace velmor::test
