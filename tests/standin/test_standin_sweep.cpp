// A sweep written by the companion, run line by line from its jobs.txt with the stand-in for
// Trenova, reads back through the sweep layer: what a planner's calibration goes through.

#include <gtest/gtest.h>

#include <string>

#include "params/text_file.h"
#include "sweep/sweep_results.h"
#include "tests/support/cli_runner.h"
#include "tests/support/run_directory.h"

namespace {

using velmor::check::test::RunDirectory;
using velmor::check::test::SetLine;
using velmor::check::test::ValidSet;
using velmor::check::test::WrittenLines;
using velmor::sweep::SettingStatus;

// The sweep's BLM 1 to 10^4, three repeat runs each, run line by line from its jobs.txt.
class StandinSweep : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> lines = WrittenLines(ValidSet());
    SetLine(lines, "NUMREPS", "NUMREPS 3");
    run_.Write("input.dat", velmor::JoinLines(lines));
    ASSERT_EQ(RunCli({"sweep", "--out", sweep_, "--trenova", VELMOR_TRENOVA_STANDIN,
                      run_ / "input.dat", "BLM=log:1:10000:5"})
                  .status,
              0);
  }
  // What a run says goes to its log; the shell only tells of a crash.
  void RunJobs(const std::string& environment = "") {
    RunBash(environment + " bash " + ShellQuoted(sweep_ + "/jobs.txt"));
  }

  RunDirectory run_;
  const std::string sweep_ = run_ / "sweep";
};

TEST_F(StandinSweep, ItsResultsGiveTheTradeoffAndItsKnee) {
  RunJobs();
  const velmor::sweep::SweepResults results = velmor::sweep::ReadSweepResults(sweep_);
  ASSERT_EQ(results.settings.size(), 5u);
  for (const auto& setting : results.settings) {
    EXPECT_EQ(setting.status, SettingStatus::Ok) << setting.values.at(0).second;
    EXPECT_EQ(setting.runs, 3u);
  }
  ASSERT_TRUE(results.tradeoff);
  const auto& points = results.tradeoff->points;
  ASSERT_EQ(points.size(), 5u);
  for (std::size_t i = 1; i < points.size(); ++i) {
    EXPECT_GT(points[i].cost, points[i - 1].cost) << "BLM " << points[i].blm;
    EXPECT_LT(points[i].boundary, points[i - 1].boundary) << "BLM " << points[i].blm;
  }
  // The stand-in's front bends where boundary stops falling fast for little cost: BLM 1000.
  ASSERT_TRUE(results.tradeoff->knee);
  EXPECT_EQ(points[*results.tradeoff->knee].blm, 1000);
}

TEST_F(StandinSweep, ARunThatCrashedWithoutAWordFailsItsSetting) {
  RunJobs("TRENOVA_STANDIN_FAIL=crash:blm-100");
  const velmor::sweep::SweepResults results = velmor::sweep::ReadSweepResults(sweep_);
  ASSERT_EQ(results.settings.size(), 5u);
  for (const auto& setting : results.settings) {
    const bool crashed = setting.values.at(0).second == "100";
    EXPECT_EQ(setting.status, crashed ? SettingStatus::Failed : SettingStatus::Ok)
        << setting.values.at(0).second;
    if (crashed) {
      ASSERT_EQ(setting.problems.size(), 1u);
      EXPECT_NE(setting.problems[0].reason.find("signal 11"), std::string::npos)
          << setting.problems[0].reason;
    }
  }
  EXPECT_FALSE(results.Complete());
}

}  // namespace
