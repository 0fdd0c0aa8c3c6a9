// Calibrations as a planner runs them, with the stand-in for Trenova: a sweep made by the
// companion, run from its jobs.txt, judged by `results`.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "params/text_file.h"
#include "tests/support/cli_runner.h"
#include "tests/support/run_directory.h"
#include "tests/support/scratch_files.h"

namespace {

using velmor::check::test::RunDirectory;
using velmor::check::test::SetLine;
using velmor::check::test::ValidSet;
using velmor::check::test::WrittenLines;

// Calibrate takes a test the whole way: it writes input.dat, has the companion write the sweep,
// runs its jobs and returns what `results` says. Tests change run_ before the call for other input
// files, or the output directory after it for damaged results.
class StandinCalibration : public ::testing::Test {
 protected:
  // Makes the sweep of `lists` over the base with `lines` set, runs it and reads its results.
  CliResult Calibrate(const std::vector<std::string>& lists,
                      const std::vector<std::pair<std::string, std::string>>& lines = {},
                      const std::vector<std::string>& options = {}) {
    std::vector<std::string> base = WrittenLines(ValidSet());
    // Set before the caller's lines so that they can override it, as the first test does with
    // NUMREPS 1.
    SetLine(base, "NUMREPS", "NUMREPS 4");
    for (const auto& [keyword, line] : lines) SetLine(base, keyword, line);
    run_.Write("input.dat", velmor::JoinLines(base));
    std::vector<std::string> args{"sweep", "--out", sweep_, "--trenova", VELMOR_TRENOVA_STANDIN};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(run_ / "input.dat");
    args.insert(args.end(), lists.begin(), lists.end());
    const CliResult made = RunCli(args);
    // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void.
    EXPECT_EQ(made.status, 0) << made.err;
    // The shell's status is not looked at here; a run that went wrong has to show in what
    // `results` reports.
    RunBash("bash " + ShellQuoted(sweep_ + "/jobs.txt"));
    return RunCli({"results", sweep_});
  }

  // Must stay declared before sweep_, whose initialiser builds its path from it.
  RunDirectory run_;
  std::string sweep_ = run_ / "sweep";
};

TEST_F(StandinCalibration, ABlmSweepWithReplicatesNamesItsKneeAndHowFirmItIs) {
  CliResult result =
      Calibrate({"BLM=0,100,300,1000,3000,10000,100000"},
                {{"NUMITNS", "NUMITNS 100000"}, {"NUMREPS", "NUMREPS 1"}}, {"--replicates", "5"});
  // The suggested 5500 lies near the geometric mean of 3000 and 10000, about 5477.
  EXPECT_EQ(result.status, 0) << result.err;
  // BLM 100000 finds the reserve of 10000 again: the bend cannot lie beyond, nor is it added.
  EXPECT_EQ(result.err,
            "velmor-cli: the trade-off bends at BLM 3000 (medians 3000; replicates 3000), cost "
            "22190900, boundary 3809.11: a value to look at, not a verdict\n"
            "velmor-cli: the knee is next to an end of the front: the bend may lie beyond it; add "
            "BLM 5500\n"
            "velmor-cli: the slope between the ends (the Cohon value) needs a highest of at least "
            "300000, which the sweep lacks\n");

  // One replicate's summary gone: its setting is left out, and the knee says so.
  std::filesystem::path summary;
  // The underscore after 1000 keeps out the names of BLM 10000 and 100000. Several replicates
  // match; the last one met is taken, and it does not matter which.
  for (const auto& entry : std::filesystem::directory_iterator(run_.path() / "output")) {
    const std::string name = entry.path().filename().string();
    if (name.find("b-1000_") != std::string::npos && name.ends_with("_sum.txt"))
      summary = entry.path();
  }
  // Removing an empty path would quietly do nothing, and the checks below would then fail for a
  // reason hard to see.
  ASSERT_FALSE(summary.empty());
  std::filesystem::remove(summary);
  result = RunCli({"results", sweep_});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("velmor-cli: the trade-off leaves out BLM 1000, whose runs are not "
                            "all there: it rests on 6 of 7 settings\n"),
            std::string::npos)
      << result.err;
  const auto json = nlohmann::json::parse(RunCli({"results", "--json", sweep_}).out);
  EXPECT_EQ(json["tradeoff"]["knee"]["left_out"], nlohmann::json::array({1000}));
  // Leaving out a setting drops no replicate: there are still five entries.
  EXPECT_EQ(json["tradeoff"]["knee"]["replicate_blms"].size(), 5u);
}

// Both sweeps keep the helper's four repeat runs; the first varies NUMITNS at one BLM, the second
// varies BLM at a fixed, low NUMITNS.
TEST_F(StandinCalibration, IterationsConvergeAndTooFewLeaveAHigherBlmWorseOnBothAxes) {
  CliResult result =
      Calibrate({"NUMITNS=1000,10000,100000,1000000,10000000"}, {{"BLM", "BLM 1000"}});
  EXPECT_EQ(result.err, "velmor-cli: converged at NUMITNS 1000000\n");
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')),
            "NUMITNS\truns\tscore\tcost\tboundary\tplanning_units\tpenalty\tshortfall\t"
            "missing_values\tmpm\tmedian_score\tmedian_cost\tmedian_boundary\tstatus\tflag\t"
            "median_gain");
  // The two TABs after ok enclose an empty flag, so the number is the row's median_gain.
  EXPECT_NE(result.out.find("\tok\t\t0.996851633215\n"), std::string::npos) << result.out;

  // The second sweep gets a directory of its own. Calibrate starts again from the valid set, so
  // the BLM 1000 line of the first sweep does not carry over into its input.dat.
  sweep_ = run_ / "sweep2";
  result = Calibrate({"BLM=0,100,1000,10000"}, {{"NUMITNS", "NUMITNS 20000"}});
  EXPECT_EQ(result.err,
            "velmor-cli: BLM 1000: another setting's best run scores lower at its BLM "
            "(not-converged): raise NUMITNS\n"
            "velmor-cli: BLM 10000: another setting's best run scores lower at its BLM "
            "(not-converged): raise NUMITNS\n"
            "velmor-cli: the trade-off does not bend over this range: widen the range of BLM "
            "values\n");
  EXPECT_NE(result.out.find("\tok\tnot-converged\n"), std::string::npos) << result.out;
}

TEST_F(StandinCalibration, WithoutItsBoundaryFileBlmHasNoEffect) {
  std::filesystem::remove(run_ / "input/bound.dat");
  const CliResult result = Calibrate({"BLM=0,100,1000,10000"});
  // The slash binds tighter than the plus signs, so the path is built first and then joined to the
  // text. Comparing the whole of err also proves that no knee or trade-off line follows.
  EXPECT_EQ(result.err, "velmor-cli: BLM has no effect here: the boundary file " +
                            run_ / "input/bound.dat" + " is not there\n");
}

TEST_F(StandinCalibration, AnSpfSweepFindsTheFactorFromWhichEveryTargetIsMet) {
  // The targets are 2 for heath, 1.5 for fen and 0 for dune, so only the first two can be missed.
  run_.Write("input/spec.dat",
             "id,type,target,spf,name\n1,1,2,1,heath\n2,1,1.5,1,fen\n3,1,0,1,dune\n");
  const CliResult result = Calibrate({"SPF=1,2,5,10,20"}, {{"BLM", "BLM 100"}});
  EXPECT_EQ(result.err,
            "velmor-cli: SPF 1: its best run misses 1 target (targets-missed): calibrate the SPF "
            "first\n"
            "velmor-cli: every feature meets its target from SPF ×10\n");
  const auto json = nlohmann::json::parse(RunCli({"results", "--json", sweep_}).out);
  // Settings keep the order of the list 1,2,5,10,20, so index 3 is SPF 10.
  EXPECT_EQ(json["settings"][3]["values"], nlohmann::json({{"SPF", 10}}));
  EXPECT_EQ(json["spf"][0]["all_met_from"], 10);

  // A run's target file that does not read is named, and nothing is judged without it.
  std::string damaged;
  // Any setting's first target file will do; the last one met is damaged.
  for (const auto& entry : std::filesystem::directory_iterator(run_.path() / "output")) {
    if (entry.path().filename().string().find("_mv00001.") != std::string::npos)
      damaged = entry.path().string();
  }
  ASSERT_FALSE(damaged.empty());
  // The file stays there and opens, but its header holds a single column, which is a different
  // case from a missing file.
  velmor::test::WriteBytes(damaged, "\"Conservation Feature\"\n1\n");
  const std::string err = RunCli({"results", sweep_}).err;
  EXPECT_NE(err.find(".dat: " + damaged + ": its header has no column"), std::string::npos) << err;
  EXPECT_NE(err.find("the SPF calibration needs a target file for each run (SAVERUN and "
                     "SAVETARGMET on): some runs have none that reads\n"),
            std::string::npos)
      << err;
  // dune has no target; heath and fen are met in 90 % of the runs from SPF 10 on.
  const std::vector<std::string> ends = {"\t2\t0\n", "\t2\t0\n", "\t2\t1\n", "\t2\t2\n",
                                         "\t2\t2\n"};
  // `result` still holds the output from before the damage. `at` starts on the newline that ends
  // the header, so each turn finds the end of the next row and compares its last characters:
  // features with a target, then how many of them are met. With four runs a setting, 90 % means
  // all four, since three are only 75 %.
  std::size_t at = result.out.find('\n');
  for (const std::string& end : ends) {
    const std::size_t next = result.out.find('\n', at + 1);
    EXPECT_EQ(result.out.substr(next + 1 - end.size(), end.size()), end) << result.out;
    at = next;
  }
}

}  // namespace
