// The stand-in's solutions: the three forms of `_best`, `_rNNNNN` and `_ssoln`, read back with
// the sweep's readers, and reserves that grow compact as the BLM rises.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "params/text_file.h"
#include "sweep/solution_file.h"
#include "tests/support/cli_runner.h"
#include "tests/support/run_directory.h"
#include "tests/support/scratch_files.h"

namespace {

using velmor::check::test::RunDirectory;
using velmor::check::test::SetLine;
using velmor::check::test::ValidSet;
using velmor::check::test::WrittenLines;
using velmor::sweep::ParseSelectionCounts;
using velmor::sweep::ParseSolution;

constexpr int kSide = 12;

// A square grid of kSide by kSide units, ids 1 to 144 row by row; unit 1 locked in, unit 2
// locked out.
std::string GridUnits() {
  std::string text = "id,cost,status,xloc,yloc\n";
  for (int i = 0; i < kSide * kSide; ++i) {
    const int status = i == 0 ? 2 : i == 1 ? 3 : 0;
    text += std::to_string(i + 1) + ",1," + std::to_string(status) + ',' +
            std::to_string(i % kSide) + ',' + std::to_string(i / kSide) + '\n';
  }
  return text;
}

struct SolutionRun {
  RunDirectory dir;

  // Runs the stand-in with the switches given; the solutions by unit id.
  void Start(const std::string& blm, int saveRun, int saveBest, int saveSumSoln) {
    std::vector<std::string> lines = WrittenLines(ValidSet());
    SetLine(lines, "BLM", "BLM " + blm);
    SetLine(lines, "NUMREPS", "NUMREPS 4");
    SetLine(lines, "SAVERUN", "SAVERUN " + std::to_string(saveRun));
    SetLine(lines, "SAVEBEST", "SAVEBEST " + std::to_string(saveBest));
    SetLine(lines, "SAVESUMSOLN", "SAVESUMSOLN " + std::to_string(saveSumSoln));
    dir.Write("input/pu.dat", GridUnits());
    dir.Write("input.dat", velmor::JoinLines(lines));
    const CliResult result = RunBash("cd " + ShellQuoted(dir.path().string()) + " && " +
                                     ShellQuoted(VELMOR_TRENOVA_STANDIN) + " input.dat");
    ASSERT_EQ(result.status, 0) << result.out;
  }
  std::string Text(const std::string& name) const {
    return velmor::test::ReadBytes(dir / ("output/run1" + name));
  }
  std::map<std::int64_t, bool> Solution(const std::string& name) const {
    std::map<std::int64_t, bool> selected;
    for (const auto& unit : ParseSolution(Text(name))) selected[unit.id] = unit.selected;
    return selected;
  }
};

// Pairs of selected neighbours on the grid: many for a compact reserve, few for a scattered one.
int SelectedNeighbours(const std::map<std::int64_t, bool>& selected) {
  int pairs = 0;
  for (int i = 0; i < kSide * kSide; ++i) {
    if (!selected.at(i + 1)) continue;
    if (i % kSide + 1 < kSide && selected.at(i + 2)) ++pairs;
    if (i + kSide < kSide * kSide && selected.at(i + 1 + kSide)) ++pairs;
  }
  return pairs;
}

TEST(StandinSolutions, WritesEachFormTheSwitchesAskFor) {
  struct Case {
    int mode;
    const char* suffix;
    const char* solutionHeader;  // empty: none
    const char* countsHeader;
  };
  const Case cases[] = {
      {1, ".dat", "", ""},
      {2, ".txt", "\"planning_unit\",\"solution\"", "\"planning_unit\",\"number\""},
      {3, ".csv", "PUID,SOLUTION", "\"planning_unit\",\"number\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SolutionRun run;
    run.Start("1", c.mode, c.mode, c.mode);
    const std::string best = run.Text(std::string("_best") + c.suffix);
    const std::string counts = run.Text(std::string("_ssoln") + c.suffix);
    EXPECT_EQ(best.substr(0, best.find('\n')), *c.solutionHeader ? c.solutionHeader : "1");
    if (*c.countsHeader) {
      EXPECT_EQ(counts.substr(0, counts.find('\n')), c.countsHeader);
    } else {
      // No header, TABs, from the last unit to the first.
      EXPECT_EQ(counts.substr(0, counts.find('\n')).find("144\t"), 0u) << counts;
    }
    if (c.mode == 1) {
      EXPECT_NE(best.find("\n2,0\n"), std::string::npos) << best;
    }

    std::map<std::int64_t, std::int64_t> summed;
    bool bestIsARun = false;
    const auto bestSolution = run.Solution(std::string("_best") + c.suffix);
    for (int r = 1; r <= 4; ++r) {
      const auto solution = run.Solution("_r0000" + std::to_string(r) + c.suffix);
      ASSERT_EQ(solution.size(), 144u);
      EXPECT_TRUE(solution.at(1));   // locked in
      EXPECT_FALSE(solution.at(2));  // locked out
      for (const auto& [id, selected] : solution) summed[id] += selected ? 1 : 0;
      bestIsARun = bestIsARun || solution == bestSolution;
    }
    EXPECT_TRUE(bestIsARun);
    const auto read = ParseSelectionCounts(counts);
    ASSERT_EQ(read.size(), 144u);
    for (const auto& unit : read) EXPECT_EQ(unit.count, summed.at(unit.id)) << unit.id;
  }
}

TEST(StandinSolutions, AHigherBlmGivesAMoreCompactReserve) {
  SolutionRun low, high;
  low.Start("0", 3, 3, 0);
  high.Start("100000", 3, 3, 0);
  EXPECT_GT(SelectedNeighbours(high.Solution("_best.csv")),
            2 * SelectedNeighbours(low.Solution("_best.csv")));
}

}  // namespace
