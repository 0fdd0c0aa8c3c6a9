// velmor --plot DIR IMAGE: the chart of a BLM sweep written without a display, and the exit
// statuses and messages of a command-line tool.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>

#include "editor/results/chart_image.h"
#include "tests/support/blm_sweep.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"

namespace velmor::test {
namespace {

// The program with no display at all: no platform named, no X or Wayland server.
CliResult Plot(const std::vector<std::string>& args) {
  // env drops the three variables for the child process alone, so a platform or display set for
  // the test run itself cannot be what makes the command work.
  std::string line = "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY " +
                     ShellQuoted(VELMOR_BINARY) + " --plot";
  for (const std::string& arg : args) line += " " + ShellQuoted(arg);
  return RunBash(line);
}

class PlotCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    sweep_ = MakeBlmSweep(scratch_.path().string(), {"0", "1", "10", "100"});
    const double costs[] = {1000, 1040, 1500, 2600};
    const double boundaries[] = {900, 600, 200, 170};
    for (std::size_t i = 0; i < 3; ++i) WriteRunSummary(sweep_, i, costs[i], boundaries[i]);
  }

  ScratchDir scratch_;
  BlmSweep sweep_;
};

TEST_F(PlotCommand, WritesPngOrSvgWithoutADisplayAndSaysWhenRunsAreMissing) {
  const CliResult png = Plot({sweep_.sweep, scratch_ / "curve.png"});
  EXPECT_EQ(png.status, 0) << png.err;
  EXPECT_EQ(png.out, "");
  EXPECT_EQ(png.err, "velmor: " + sweep_.sweep + ": 3 of 4 runs have results\n");
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(scratch_ / "curve.png"), "PNG"));
  EXPECT_EQ(image.size(), kChartImageSize);

  WriteRunSummary(sweep_, 3, 2600, 170);
  const CliResult svg = Plot({sweep_.sweep, scratch_ / "curve.svg"});
  EXPECT_EQ(svg.status, 0) << svg.err;
  EXPECT_EQ(svg.err, "");
  const std::string text = ReadBytes(scratch_ / "curve.svg");
  EXPECT_EQ(text.rfind("<?xml", 0), 0u);
  // The knee follows from the fixture's numbers: from BLM 1 to 10 the boundary falls by 400 for
  // 110 more cost, while from 10 to 100 it falls by only 30 for 1450 more. Changing those numbers
  // can move the expected label.
  for (const char* label : {"BLM 0", "BLM 1", "BLM 10", "BLM 100", "Suggested knee: BLM 10"})
    EXPECT_NE(text.find(label), std::string::npos) << label;
}

// A sweep copied back from a cluster: the run directory its manifest records is not where the
// copy of the run directory, with the sweep and the runs' outputs, now is.
TEST_F(PlotCommand, FindsTheRunsInTheRunDirectoryGiven) {
  const std::string copy = scratch_ / "copy";
  std::filesystem::create_directory(copy);
  for (const char* name : {"input.dat", "input-sweep", "output"})
    std::filesystem::rename(scratch_ / name, copy + "/" + name);
  const std::string sweep = copy + "/input-sweep";
  const CliResult moved = Plot({sweep, scratch_ / "moved.png"});
  EXPECT_EQ(moved.status, 1);
  // Their files name input files where the copy is not: every run fails, and says why.
  EXPECT_EQ(moved.err, "velmor: " + sweep + ": Every run failed: " + sweep +
                           "/BLM-0.dat: it does not read: Invalid filename.\n");

  const CliResult run = Plot({sweep, scratch_ / "curve.png", "--run-dir", copy});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "velmor: " + sweep + ": 3 of 4 runs have results\n");
  QImage image;
  EXPECT_TRUE(image.load(QString::fromStdString(scratch_ / "curve.png"), "PNG"));
}

TEST_F(PlotCommand, FailsWithTheToolsStatusesAndNamesWhatIsWrong) {
  const std::string notSweep = scratch_ / "output";
  const std::string otherSweep = scratch_ / "proportions";
  const CliResult swept =
      RunCli({"sweep", "--out", otherSweep, scratch_ / "input.dat", "PROP=0.5,0.6"});
  ASSERT_EQ(swept.status, 0) << swept.err;
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{sweep_.sweep, scratch_ / "curve.jpg"},
       2,
       "velmor: --plot writes IMAGE.png or IMAGE.svg, not '" + (scratch_ / "curve.jpg") + "'\n"},
      {{sweep_.sweep}, 2, "velmor: --plot needs DIR and IMAGE\n"},
      {{notSweep, scratch_ / "curve.png"},
       1,
       "velmor: " + notSweep + " holds no sweep: it has no sweep.manifest\n"},
      {{otherSweep, scratch_ / "curve.png"},
       1,
       "velmor: " + otherSweep + ": No chart: BLM, NUMITNS or SPF is not the one keyword swept\n"},
      {{sweep_.sweep, scratch_ / "none/curve.png"},
       1,
       "velmor: " + (scratch_ / "none/curve.png") + ": Invalid filename.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CliResult run = Plot(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), c.err);
  }
  EXPECT_EQ(scratch_.Names(),
            (std::vector<std::string>{"input-sweep", "input.dat", "output", "proportions"}));
}

// The chart of a NUMITNS sweep: best and median score against the iterations, the converged
// value ringed, as the window draws it.
TEST_F(PlotCommand, DrawsTheScoreOfANumitnsSweepWithItsConvergedValue) {
  std::filesystem::create_directory(scratch_ / "numitns");
  const BlmSweep iterations =
      MakeSweep(scratch_ / "numitns", "NUMITNS", {"1000", "2000", "4000", "8000"});
  const double scores[] = {2e6, 1.5e6, 1.499e6, 1.4985e6};
  for (std::size_t i = 0; i < 4; ++i)
    WriteRunSummary(iterations, i, {{scores[i], 1000, 200}, {scores[i] * 1.01, 1000, 200}});
  const std::string sweep = iterations.sweep;
  const CliResult plot = Plot({sweep, scratch_ / "iterations.svg"});
  ASSERT_EQ(plot.status, 0) << plot.err;
  const std::string svg = ReadBytes(scratch_ / "iterations.svg");
  for (const char* text : {"score by NUMITNS", "Iterations", "Score", "Best score", "Median score",
                           "Converged: NUMITNS 2000", "NUMITNS 1000", "NUMITNS 8000"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
}

// The image never lands on a file of the sweep it draws, by its own name or through a link
// (a dangling one too); beside them, in the sweep's folder, it may go.
TEST_F(PlotCommand, NeverWritesOverAFileOfTheSweepItDraws) {
  const std::string logs = sweep_.sweep + "/logs";
  std::filesystem::create_directory(logs);
  WriteBytes(logs + "/a_BLM-0.log", "Annealing\n");
  const std::string output = scratch_ / ("output/" + sweep_.scennames[0]);
  const std::pair<std::string, std::string> linked[] = {
      {sweep_.sweep + "/sweep.tsv", "its sweep.tsv"},
      {sweep_.sweep + "/sweep.manifest", "its sweep.manifest"},
      {scratch_ / sweep_.files[1], "a file it lists (BLM-1.dat)"},
      {logs + "/a_BLM-0.log", "a log of its runs"},
      {output + "_sum.txt", "an output of its run " + sweep_.files[0]},
      {output + "_r00009.txt", "an output of its run " + sweep_.files[0]},
  };
  for (const auto& [file, what] : linked) {
    SCOPED_TRACE(file);
    const bool existed = std::filesystem::exists(file);
    const std::string before = existed ? ReadBytes(file) : std::string();
    const std::string link = scratch_ / "out.png";
    std::filesystem::remove(link);
    std::filesystem::create_symlink(file, link);
    const CliResult run = Plot({sweep_.sweep, link});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velmor: " + link + " is " + what + ", of the sweep " + sweep_.sweep +
                           ": choose another IMAGE (nothing was written)\n");
    EXPECT_EQ(std::filesystem::exists(file), existed);
    if (existed) {
      EXPECT_EQ(ReadBytes(file), before);
    }
  }
  const CliResult named = Plot({sweep_.sweep, output + "_chart.png"});
  EXPECT_EQ(named.status, 2);
  EXPECT_FALSE(std::filesystem::exists(output + "_chart.png"));
  EXPECT_EQ(Plot({sweep_.sweep, sweep_.sweep + "/curve.png"}).status, 0);
}

// Memory that runs out ends the plot with a message and status 1, never an abort: here a sparse
// run file of 56 MiB, within what is read of one, read under a cap of 40 MiB. (The sanitizers
// reserve far more.)
TEST_F(PlotCommand, RunningOutOfMemoryIsAFailureThatSaysSo) {
#if defined(_WIN32)
  GTEST_SKIP() << "the cap is set by the POSIX shell's ulimit";
#elif defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' shadow memory is beyond the cap";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizers' shadow memory is beyond the cap";
#endif
#endif
  const std::filesystem::path file = scratch_.path() / sweep_.files[3];
  std::filesystem::resize_file(file, std::uintmax_t{56} << 20);
  const CliResult result =
      RunBash("ulimit -d 40960 && env -u DISPLAY -u WAYLAND_DISPLAY " + ShellQuoted(VELMOR_BINARY) +
              " --plot " + ShellQuoted(sweep_.sweep) + " " + ShellQuoted(scratch_ / "curve.png"));
  EXPECT_EQ(result.status, 1) << result.err;
  EXPECT_EQ(result.err, "velmor: there is not enough memory for this command\n");
  EXPECT_FALSE(std::filesystem::exists(scratch_.path() / "curve.png"));
}

}  // namespace
}  // namespace velmor::test
