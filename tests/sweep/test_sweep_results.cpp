/*
 * Builds small sweep folders in a scratch directory and checks what ReadSweepResults makes of
 * them. The manifest names the run files and the run directory, sweep.tsv ties each run file to
 * its parameter values, and the scenname leads to the outputs; status and log files under logs
 * tell how a run ended. From these come a status, best run and medians for a setting, and a
 * trade-off across settings. The fixtures write the inputs in SetUp, and the tests then add
 * outputs or damage an input before reading.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "params/file_system.h"
#include "sweep/run_directory.h"
#include "sweep/run_read_cache.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_results.h"
#include "tests/support/scratch_files.h"
#include "tests/support/text_lines.h"

namespace fs = std::filesystem;

namespace {

using velmor::file_system::CoreName;
using velmor::sweep::ReadSweepResults;
using velmor::sweep::RunDirectoryOfFile;
using velmor::sweep::RunReadCache;
using velmor::sweep::SettingStatus;
using velmor::sweep::SweepResults;
using velmor::test::ScratchDir;
using velmor::test::Slashed;
using velmor::test::WriteBytes;

// Tabs part the headings while SummaryRow writes commas, so the summaries here have the mixed
// layout.
const char kSummaryHeader[] =
    "\"Run_Number\"\t\"Score\"\t\"Cost\"\t\"Planning_Units\"\t\"Connectivity\"\t"
    "\"Connectivity_Total\"\t\"Connectivity_In\"\t\"Connectivity_Edge\"\t\"Connectivity_Out\"\t"
    "\"Connectivity_In_Fraction\"\t\"Penalty\"\t\"Shortfall\"\t\"Missing_Values\"\t\"MPM\"\n";

// A manifest's field: a back-slash (of a Windows path) is doubled.
std::string Tsv(const std::string& text) {
  std::string field;
  for (const char c : text) field += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return field;
}

// Fills the 14 columns by position: planning units are fixed at 10, the columns from
// Connectivity_Total to Missing_Values are 0 and MPM is 1. Expected best runs and medians
// therefore follow from the arguments alone.
std::string SummaryRow(int run, double score, double cost, double boundary) {
  return std::to_string(run) + ',' + std::to_string(score) + ',' + std::to_string(cost) + ",10," +
         std::to_string(boundary) + ",0,0,0,0,0,0,0,0,1\n";
}

// A sweep of BLM 1, 10, 100 and 1000 with two seeds each, written by hand as the companion
// writes it, with the run directory `run/` and the outputs in `run/output/`.
class SweepResultsTest : public ::testing::Test {
 protected:
  // Writes eight run files, four BLM values times two seeds. Each asks for two repetitions, so a
  // setting expects 2 x 2 = 4 runs. No summary, status or log is written here, which leaves a
  // setting missing until a test adds outputs.
  void SetUp() override {
    fs::create_directories(scratch_.path() / "run/output");
    fs::create_directories(scratch_.path() / "run/base-sweep/logs");
    WriteBytes(scratch_ / "run/base.dat", "SCENNAME base\n");
    std::string table = "file\tscenname\tBLM\tRANDSEED\n";
    std::string files;
    for (const char* blm : {"1", "10", "100", "1000"}) {
      for (const char* seed : {"1", "2"}) {
        // tag and scenname lead to different files: tag names the run file and, behind the id
        // "ab", its log and status; scenname names the summary in the output directory.
        const std::string tag = std::string("BLM-") + blm + "_RANDSEED-" + seed;
        const std::string scenname = "base_ab_blm-" + std::string(blm) + "_randseed-" + seed;
        WriteBytes(scratch_ / ("run/base-sweep/" + tag + ".dat"),
                   "BLM " + std::string(blm) + "\nRANDSEED " + seed + "\nNUMREPS 2\nSCENNAME " +
                       scenname + "\nOUTPUTDIR output\nSAVESUMMARY 3\nSAVERUN 3\n");
        // The table gives paths from the run directory, with the sweep folder in front, whereas
        // the manifest lists bare names inside the sweep folder.
        table += "base-sweep/" + tag + ".dat\t" + scenname + '\t' + blm + '\t' + seed + '\n';
        files += "file\t" + tag + ".dat\n";
      }
    }
    WriteBytes(scratch_ / "run/base-sweep/sweep.tsv", table);
    WriteBytes(scratch_ / "run/base-sweep/sweep.manifest",
               "velmor-cli sweep manifest 2\nbase\t" + Tsv(scratch_ / "run/base.dat") +
                   "\nid\tab\nrun_dir\t" + Tsv(scratch_ / "run") + '\n' + files +
                   "file\tsweep.tsv\n");
  }

  // Replaces an earlier summary of the same scenname, which lets a loop write new rows for each
  // case. The name must equal the SCENNAME in the run file, or the reader finds no output.
  void Summary(const std::string& scenname, const std::string& rows) {
    WriteBytes(scratch_ / ("run/output/" + scenname + "_sum.csv"), kSummaryHeader + rows);
  }

  ScratchDir scratch_;
};

TEST_F(SweepResultsTest, OneRowASettingWithItsBestRunAndStatus) {
  Summary("base_ab_blm-1_randseed-1", SummaryRow(1, 50, 40, 10) + SummaryRow(2, 46, 30, 16));
  Summary("base_ab_blm-1_randseed-2", SummaryRow(2, 48, 38, 10) + SummaryRow(1, 44, 33, 11));
  Summary("base_ab_blm-10_randseed-1", SummaryRow(1, 300, 100, 20) + SummaryRow(2, 310, 110, 20));
  Summary("base_ab_blm-10_randseed-2", SummaryRow(1, 290, 90, 20));
  Summary("base_ab_blm-100_randseed-1", SummaryRow(1, 900, 400, 5) + SummaryRow(2, 950, 450, 5));
  WriteBytes(scratch_ / "run/base-sweep/logs/ab_BLM-100_RANDSEED-2.status", "signal 11\n");
  // The log ends in a blank line, yet the reason takes "Segmentation fault", the last line with
  // text.
  WriteBytes(scratch_ / "run/base-sweep/logs/ab_BLM-100_RANDSEED-2.log",
             "Reading input files\nSegmentation fault\n\n");

  const SweepResults results = ReadSweepResults(scratch_ / "run/base-sweep");
  // RANDSEED is absent from the keywords: runs that differ in the seed alone are pooled in one
  // setting, which turns eight files into four settings.
  EXPECT_EQ(results.keywords, (std::vector<std::string>{"BLM"}));
  ASSERT_EQ(results.settings.size(), 4u);
  EXPECT_EQ(results.files, 8u);
  // BLM 10 with seed 2 counts although it holds one row of two, so a file with results need not be
  // finished.
  EXPECT_EQ(results.filesWithResults, 5u);
  EXPECT_FALSE(results.Complete());

  const auto& one = results.settings[0];
  EXPECT_EQ(one.values, (std::vector<std::pair<std::string, std::string>>{{"BLM", "1"}}));
  EXPECT_EQ(one.status, SettingStatus::Ok);
  EXPECT_EQ(one.runs, 4u);
  ASSERT_TRUE(one.best);
  EXPECT_EQ(Slashed(one.best->file), Slashed(scratch_ / "run/base-sweep/BLM-1_RANDSEED-2.dat"));
  // The lowest score wins: of 50, 46, 48 and 44 it is 44, from run 1 of seed 2.
  EXPECT_EQ(one.best->row.run, 1);
  EXPECT_DOUBLE_EQ(one.best->row.cost, 33);
  ASSERT_TRUE(one.median);
  // Each median is taken over its own column, so the three need not belong to one run. Scores 44,
  // 46, 48, 50 give 47; costs 30, 33, 38, 40 give 35.5; boundaries 10, 10, 11, 16 give 10.5.
  EXPECT_DOUBLE_EQ(one.median->score, 47);
  EXPECT_DOUBLE_EQ(one.median->cost, 35.5);
  EXPECT_DOUBLE_EQ(one.median->boundary, 10.5);

  EXPECT_EQ(results.settings[1].status, SettingStatus::Partial);  // 3 of 4 runs
  EXPECT_EQ(results.settings[1].runs, 3u);
  EXPECT_EQ(results.settings[1].expectedRuns, 4u);
  const auto& crashed = results.settings[2];
  EXPECT_EQ(crashed.status, SettingStatus::Failed);
  ASSERT_EQ(crashed.problems.size(), 1u);
  EXPECT_EQ(Slashed(crashed.problems[0].file),
            Slashed(scratch_ / "run/base-sweep/BLM-100_RANDSEED-2.dat"));
  EXPECT_EQ(crashed.problems[0].reason, "its run ended with signal 11: Segmentation fault");
  EXPECT_EQ(results.settings[3].status, SettingStatus::Missing);
  EXPECT_FALSE(results.settings[3].best);

  ASSERT_TRUE(results.tradeoff);
  EXPECT_EQ(results.tradeoff->points.size(), 3u);
  // Indices into settings, one for each point. BLM 100 failed in part but still has rows from seed
  // 1 and so keeps its point; BLM 1000 has no run and gets none.
  EXPECT_EQ(results.tradeoffSettings, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_DOUBLE_EQ(results.tradeoff->points[1].blm, 10);
  EXPECT_DOUBLE_EQ(results.tradeoff->points[1].cost, 90);
}

TEST_F(SweepResultsTest, AMedianOfTwoRunsIsHalfwayEvenNearTheLargestNumbers) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // The values rule out both plain formulas: adding 1.6e308 and 1.7e308 overflows a double, and so
  // does subtracting the lowest double from the largest. Pairs of the same and of opposite sign
  // are therefore both needed.
  const struct {
    double lower, upper, median;
  } cases[] = {
      {1, 2, 1.5},
      {-3, 5, 1},
      {-kLargest, kLargest, 0},
      {kLargest, kLargest, kLargest},
      {-kLargest, -kLargest, -kLargest},
      {1.6e308, 1.7e308, 1.65e308},
      {-1.7e308, -1.6e308, -1.65e308},
      {-1.7e308, 1.6e308, -0.05e308},
  };
  for (const auto& c : cases) {
    // One row in each of two files gives the setting exactly two runs, and writing the upper value
    // first means that the median cannot rely on sorted input.
    Summary("base_ab_blm-1_randseed-1", SummaryRow(1, c.upper, c.upper, c.upper));
    Summary("base_ab_blm-1_randseed-2", SummaryRow(1, c.lower, c.lower, c.lower));
    const SweepResults results = ReadSweepResults(scratch_ / "run/base-sweep");
    const auto& median = results.settings.at(0).median;
    ASSERT_TRUE(median) << c.lower << " " << c.upper;
    EXPECT_DOUBLE_EQ(median->score, c.median) << c.lower << " " << c.upper;
    EXPECT_DOUBLE_EQ(median->cost, c.median) << c.lower << " " << c.upper;
    EXPECT_DOUBLE_EQ(median->boundary, c.median) << c.lower << " " << c.upper;
  }
}

TEST_F(SweepResultsTest, ASummaryThatDoesNotReadOrANonZeroExitFails) {
  WriteBytes(scratch_ / "run/output/base_ab_blm-1_randseed-1_sum.csv",
             "\"Run_Number\",\"Cost\"\n1,2\n");
  WriteBytes(scratch_ / "run/base-sweep/logs/ab_BLM-1_RANDSEED-2.status", "exit 1\n");
  // Exit 0 does not suffice: without a summary the run counts as failed, and the reason names the
  // file that was expected.
  WriteBytes(scratch_ / "run/base-sweep/logs/ab_BLM-10_RANDSEED-1.status", "exit 0\n");
  const SweepResults results = ReadSweepResults(scratch_ / "run/base-sweep");
  ASSERT_EQ(results.settings[0].problems.size(), 2u);
  EXPECT_EQ(Slashed(results.settings[0].problems[0].reason),
            Slashed(scratch_ / "run/output/base_ab_blm-1_randseed-1_sum.csv") +
                ": its header has no column \"Score\"");
  EXPECT_EQ(results.settings[0].problems[1].reason, "its run ended with exit 1");
  ASSERT_EQ(results.settings[1].problems.size(), 1u);
  EXPECT_EQ(Slashed(results.settings[1].problems[0].reason),
            "its run ended with exit 0 but wrote no " +
                Slashed(scratch_ / "run/output/base_ab_blm-10_randseed-1_sum.csv"));
  EXPECT_EQ(results.settings[1].status, SettingStatus::Failed);
}

TEST_F(SweepResultsTest, ACancelledRunIsMissingWhateverItLeft) {
  // This row is ignored since its run was cancelled: the setting counts 2 runs, both from seed 2,
  // and one file with results.
  Summary("base_ab_blm-1_randseed-1", SummaryRow(1, 50, 40, 10));
  WriteBytes(scratch_ / "run/base-sweep/logs/ab_BLM-1_RANDSEED-1.status", "cancelled\n");
  Summary("base_ab_blm-1_randseed-2", SummaryRow(1, 50, 40, 10) + SummaryRow(2, 50, 40, 10));
  WriteBytes(scratch_ / "run/base-sweep/logs/ab_BLM-10_RANDSEED-1.status", "cancelled\n");
  const SweepResults results = ReadSweepResults(scratch_ / "run/base-sweep");
  EXPECT_EQ(results.settings[0].status, SettingStatus::Partial);
  EXPECT_EQ(results.settings[0].runs, 2u);
  EXPECT_TRUE(results.settings[0].problems.empty());
  EXPECT_EQ(results.settings[1].status, SettingStatus::Missing);
  EXPECT_EQ(results.filesWithResults, 1u);
  // Which runs were cancelled is kept, for the window.
  EXPECT_TRUE(results.settings[0].files[0].cancelled);
  EXPECT_FALSE(results.settings[0].files[1].cancelled);
  EXPECT_TRUE(results.settings[1].files[0].cancelled);
  EXPECT_FALSE(results.settings[2].files[0].cancelled);
}

TEST_F(SweepResultsTest, TheRunDirectoryComesFromTheManifestOrTheOption) {
  // Copied back from a cluster: the recorded run directory is gone.
  fs::rename(scratch_.path() / "run", scratch_.path() / "copy");
  fs::create_directories(scratch_.path() / "copy/output");
  WriteBytes(scratch_ / "copy/output/base_ab_blm-1_randseed-1_sum.csv",
             kSummaryHeader + SummaryRow(1, 50, 40, 10) + SummaryRow(2, 50, 40, 10));
  const std::string dir = scratch_ / "copy/base-sweep";
  // Run files are read from the folder passed in, but outputs are sought under the recorded run
  // directory, which no longer exists; finding none is not an error. Passing the new place as the
  // option makes the one summary count.
  EXPECT_EQ(ReadSweepResults(dir).filesWithResults, 0u);
  EXPECT_EQ(ReadSweepResults(dir, scratch_ / "copy").filesWithResults, 1u);

  const std::string file = scratch_ / "copy/base-sweep/BLM-10_RANDSEED-1.dat";
  // The recorded directory is returned although it no longer exists, and an option is returned as
  // given. A file that the manifest does not list, or one without a manifest beside it, gives no
  // value.
  EXPECT_EQ(RunDirectoryOfFile(file, std::nullopt), scratch_ / "run");
  EXPECT_EQ(RunDirectoryOfFile(file, "elsewhere"), "elsewhere");
  EXPECT_EQ(RunDirectoryOfFile(scratch_ / "copy/base.dat", std::nullopt), std::nullopt);
  EXPECT_EQ(RunDirectoryOfFile(scratch_ / "copy/base-sweep/unlisted.dat", std::nullopt),
            std::nullopt);
  // An older manifest records no run directory: the base's directory is it.
  WriteBytes(dir + "/sweep.manifest", "velmor-cli sweep manifest 1\nbase\t" +
                                          Tsv(scratch_ / "copy/base.dat") +
                                          "\nfile\tBLM-10_RANDSEED-1.dat\n");
  EXPECT_EQ(RunDirectoryOfFile(file, std::nullopt), scratch_ / "copy");
}

TEST_F(SweepResultsTest, ADirectoryWithoutAManifestIsNoSweep) {
  WriteBytes(scratch_ / "run/base-sweep/sweep.manifest", "notes\n");
  // A manifest with foreign content and a folder that is absent raise different errors, so a
  // caller can tell no sweep from nothing to read.
  EXPECT_THROW(ReadSweepResults(scratch_ / "run/base-sweep"), velmor::sweep::SweepFormatError);
  EXPECT_THROW(ReadSweepResults(scratch_ / "run/nothing"), velmor::FileAccessError);
}

// A number that is no finite number makes its run failed, with the line that holds it; the
// run's rows take no part in the best run, the medians or the trade-off.
TEST_F(SweepResultsTest, ANonFiniteNumberFailsItsRunAndNeverMakesTheBest) {
  Summary("base_ab_blm-1_randseed-1",
          SummaryRow(1, 50, 40, 10) + "2,nan,1,10,1,0,0,0,0,0,0,0,0,1\n");
  Summary("base_ab_blm-1_randseed-2", SummaryRow(1, 60, 45, 15) + SummaryRow(2, 61, 45, 16));
  Summary("base_ab_blm-10_randseed-1", "1,400,100,10,inf,0,0,0,0,0,0,0,0,1\n");
  const SweepResults results = ReadSweepResults(scratch_ / "run/base-sweep");
  const auto& one = results.settings[0];
  EXPECT_EQ(one.status, SettingStatus::Failed);
  ASSERT_EQ(one.problems.size(), 1u);
  EXPECT_EQ(Slashed(one.problems[0].reason),
            Slashed(scratch_ / "run/output/base_ab_blm-1_randseed-1_sum.csv") +
                ": line 3: 'nan' in Score is no finite number");
  ASSERT_TRUE(one.best);
  EXPECT_DOUBLE_EQ(one.best->row.score, 60);
  EXPECT_DOUBLE_EQ(one.median->score, 60.5);
  EXPECT_EQ(results.settings[1].status, SettingStatus::Failed);
  EXPECT_FALSE(results.settings[1].best);
  ASSERT_TRUE(results.tradeoff);
  ASSERT_EQ(results.tradeoff->points.size(), 1u);
  EXPECT_DOUBLE_EQ(results.tradeoff->points[0].cost, 45);
}

// A last row without its line end is still being written: its run is partial, not ok.
TEST_F(SweepResultsTest, ALastRowCutShortLeavesItsRunPartial) {
  std::string cut = SummaryRow(2, 48, 38, 10);
  // Takes off the line end alone; the row is otherwise whole, yet it is not counted, so the runs
  // are 1 + 2 = 3.
  cut.pop_back();
  Summary("base_ab_blm-1_randseed-1", SummaryRow(1, 50, 40, 10) + cut);
  Summary("base_ab_blm-1_randseed-2", SummaryRow(1, 50, 40, 10) + SummaryRow(2, 50, 40, 10));
  const SweepResults results = ReadSweepResults(scratch_ / "run/base-sweep");
  EXPECT_EQ(results.settings[0].status, SettingStatus::Partial);
  EXPECT_EQ(results.settings[0].runs, 3u);
  EXPECT_TRUE(results.settings[0].problems.empty());
  // The cut file is not among those with results, although its first row does count as a run.
  EXPECT_EQ(results.filesWithResults, 1u);
}

// A run with a log and no status (or a status file made and not yet written) has not ended:
// a summary that does not read yet is no failure. Once its status is there, it is.
TEST_F(SweepResultsTest, ARunThatHasNotEndedIsNeverFailedByItsSummarySoFar) {
  const std::string logs = scratch_ / "run/base-sweep/logs/";
  // Five fields under 14 headings would fail a finished run; the log without a status marks this
  // one as still under way.
  Summary("base_ab_blm-1_randseed-1", "1,50,40,10,1\n");
  WriteBytes(logs + "ab_BLM-1_RANDSEED-1.log", "Annealing\n");
  Summary("base_ab_blm-1_randseed-2",
          "1,50,40,10,1,0,0,0,0,0,0,0,0,1\n2,nan,0,0,0,0,0,0,0,0,0,0,0,1\n");
  WriteBytes(logs + "ab_BLM-1_RANDSEED-2.log", "Annealing\n");
  WriteBytes(logs + "ab_BLM-1_RANDSEED-2.status", "");
  SweepResults results = ReadSweepResults(scratch_ / "run/base-sweep");
  EXPECT_TRUE(results.settings[0].problems.empty());
  EXPECT_NE(results.settings[0].status, SettingStatus::Failed);

  WriteBytes(logs + "ab_BLM-1_RANDSEED-1.status", "exit 0\n");
  results = ReadSweepResults(scratch_ / "run/base-sweep");
  EXPECT_EQ(results.settings[0].status, SettingStatus::Failed);
}

// Of a failed run's log only the end is read, and its last line is escaped for the reason.
TEST_F(SweepResultsTest, AFailedRunsReasonIsTheEscapedLastLineOfItsLog) {
  const std::string logs = scratch_ / "run/base-sweep/logs/";
  WriteBytes(logs + "ab_BLM-1_RANDSEED-1.status", "exit 3\n");
  // The filler of 1 MiB puts the last line far behind the start of the log. The NUL is added as a
  // string of its own because a literal would end at it; in the reason it reads \0, while ESC and
  // BEL read \x1b and \x07.
  WriteBytes(logs + "ab_BLM-1_RANDSEED-1.log",
             std::string(1 << 20, 'x') + "\nstopped \x1b]0;t\a" + std::string(1, '\0') + "here\n");
  const SweepResults results = ReadSweepResults(scratch_ / "run/base-sweep");
  ASSERT_EQ(results.settings[0].problems.size(), 1u);
  EXPECT_EQ(results.settings[0].problems[0].reason,
            "its run ended with exit 3: stopped \\x1b]0;t\\x07\\0here");
}

// A run file's bytes in its reason are quoted: an escape sequence stays text, a NUL ends nothing.
TEST_F(SweepResultsTest, ARunFilesBytesAreQuotedInItsReason) {
  // The length 31 is given because the text holds a NUL. The value is quoted from right after the
  // keyword, hence the leading space in the expected reason.
  WriteBytes(scratch_ / "run/base-sweep/BLM-1_RANDSEED-1.dat",
             std::string("SCENNAME x\nNUMREPS ab\x1b]0;t\a\0cd\n", 31));
  const SweepResults results = ReadSweepResults(scratch_ / "run/base-sweep");
  ASSERT_EQ(results.settings[0].problems.size(), 1u);
  EXPECT_EQ(results.settings[0].problems[0].reason,
            "it does not read: ' ab\\x1b]0;t\\x07\\0cd' is not a valid integer value.");
}

// A run file is read whole up to the sweep's bound, in either style: a larger one fails its
// setting unread. (Its neighbour, freeform, does not read as formatted either.)
TEST_F(SweepResultsTest, ARunFileLargerThanTheBoundFailsItsSettingInEitherStyle) {
  const std::string dir = scratch_ / "run/base-sweep";
  const std::string manifest = velmor::test::ReadBytes(dir + "/sweep.manifest");
  const std::string formatted = "\nid\tab\n";
  for (const bool isFormatted : {false, true}) {
    SCOPED_TRACE(isFormatted ? "formatted" : "freeform");
    std::string text = manifest;
    if (isFormatted)
      text.replace(text.find(formatted), formatted.size(), formatted + "style\tformatted\n");
    WriteBytes(dir + "/sweep.manifest", text);
    // One byte over 64 MiB, 67108864 + 1. Resizing pads the file with zeros, so no large content
    // has to be written.
    fs::resize_file(dir + "/BLM-1_RANDSEED-1.dat", (std::uintmax_t{64} << 20) + 1);
    const SweepResults results = ReadSweepResults(dir);
    EXPECT_EQ(results.settings[0].status, SettingStatus::Failed);
    ASSERT_FALSE(results.settings[0].problems.empty());
    EXPECT_EQ(Slashed(results.settings[0].problems[0].file),
              Slashed(dir + "/BLM-1_RANDSEED-1.dat"));
    EXPECT_EQ(results.settings[0].problems[0].reason,
              "it does not read: it is larger than 64 MiB.");
  }
}

// A damaged manifest or sweep.tsv is an error that names the file and the line; a row whose
// run file lies outside the sweep's folder is refused, never opened.
TEST_F(SweepResultsTest, ADamagedManifestOrTableNamesItsFileAndLine) {
  const std::string dir = scratch_ / "run/base-sweep";
  const std::string table = velmor::test::ReadBytes(dir + "/sweep.tsv");
  const std::string manifest = velmor::test::ReadBytes(dir + "/sweep.manifest");
  const std::size_t first = table.find('\n');
  const std::string row = table.substr(first + 1, table.find('\n', first + 1) - first);
  const struct {
    const char* file;
    std::string text;
    std::string message;
  } cases[] = {
      {"sweep.manifest", manifest.substr(0, manifest.find("\tab") + 1),
       "/sweep.manifest is a damaged sweep manifest: line 3: it is cut short (no line end)"},
      {"sweep.tsv", table + row,
       "/sweep.tsv is a damaged sweep table: line 10: 'base-sweep/BLM-1_RANDSEED-1.dat' is on "
       "line 2 already"},
      {"sweep.tsv", table.substr(0, table.size() - 1),
       "/sweep.tsv is a damaged sweep table: line 9: it is cut short (no line end)"},
      {"sweep.tsv", table + "/etc/passwd\tx\t1\t1\n",
       "/sweep.tsv is a damaged sweep table: line 10: '/etc/passwd' is no file in the sweep's "
       "folder"},
      {"sweep.tsv", table + "output/x.dat\tx\t1\t1\n",
       "/sweep.tsv is a damaged sweep table: line 10: 'output/x.dat' is no file in the "
       "sweep's folder"},
#ifndef _WIN32
      {"sweep.tsv", table + "../../../../../../../../etc/passwd\tx\t1\t1\n",
       "/sweep.tsv is a damaged sweep table: line 10: '../../../../../../../../etc/passwd' is no "
       "file in the sweep's folder"},
#endif
  };
  for (const auto& c : cases) {
    WriteBytes(dir + "/" + c.file, c.text);
    try {
      ReadSweepResults(dir);
      ADD_FAILURE() << c.message << ": read";
    } catch (const velmor::sweep::SweepFormatError& error) {
      EXPECT_EQ(Slashed(error.what()), Slashed(dir) + c.message);
    }
    // Both files are put back after each case, so that one damaged file at a time is read.
    WriteBytes(dir + "/sweep.tsv", table);
    WriteBytes(dir + "/sweep.manifest", manifest);
  }
}

}  // namespace

namespace {

// An SPF sweep of 1 and 5 beside the BLM sweep, each run's target files written: heath meets its
// target at 5 only.
class SpfSweepTest : public SweepResultsTest {
 protected:
  // The BLM sweep is laid out first and shares the run directory and run/output; the id "cd" in
  // place of "ab" keeps the scennames apart. Two SPF values with two repetitions each need four
  // target files.
  void SetUp() override {
    SweepResultsTest::SetUp();
    fs::create_directories(scratch_.path() / "run/spf-sweep/logs");
    std::string table = "file\tscenname\tSPF\n";
    std::string files;
    for (const char* spf : {"1", "5"}) {
      const std::string tag = std::string("SPF-") + spf;
      const std::string scenname = "base_cd_spf-" + std::string(spf);
      WriteBytes(scratch_ / ("run/spf-sweep/" + tag + ".dat"),
                 "SPF " + std::string(spf) + "\nNUMREPS 2\nSCENNAME " + scenname +
                     "\nOUTPUTDIR output\nSAVESUMMARY 3\nSAVERUN 3\nSAVETARGMET 3\n");
      table += "spf-sweep/" + tag + ".dat\t" + scenname + '\t' + spf + '\n';
      files += "file\t" + tag + ".dat\n";
      Summary(scenname, SummaryRow(1, 50, 40, 10) + SummaryRow(2, 46, 30, 16));
      for (const char* run : {"_mv00001", "_mv00002"}) Targets(scenname + run, spf[0] == '5');
    }
    WriteBytes(scratch_ / "run/spf-sweep/sweep.tsv", table);
    WriteBytes(scratch_ / "run/spf-sweep/sweep.manifest",
               "velmor-cli sweep manifest 2\nbase\t" + Tsv(scratch_ / "run/base.dat") +
                   "\nid\tcd\nrun_dir\t" + Tsv(scratch_ / "run") + '\n' + files +
                   "file\tsweep.tsv\n");
    // Written long ago, so that a read may trust that they stay as they are. Only the files:
    // a read stamps no folder, and Windows sets no folder's time this way.
    const auto before = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : fs::recursive_directory_iterator(scratch_.path()))
      if (entry.is_regular_file()) fs::last_write_time(entry.path(), before);
  }

  void Targets(const std::string& name, bool met) {
    WriteBytes(scratch_ / ("run/output/" + name + ".csv"),
               std::string("\"Conservation Feature\",\"Feature Name\",\"Target\",\"Amount "
                           "Held\",\"Occurrence Target \",\"Occurrences Held\",\"Separation "
                           "Target \",\"Separation Achieved\",\"Target Met\",\"MPM\"\n") +
                   "1,heath,10,12,0,1,0,0," + (met ? "yes" : "no") + ",1\n");
  }
};

TEST_F(SpfSweepTest, AReadWithTheCacheReadsOnlyTheTargetFilesThatChanged) {
  const std::string dir = scratch_ / "run/spf-sweep";
  RunReadCache cache;
  SweepResults results = ReadSweepResults(dir, std::nullopt, &cache);
  // The counts belong to the latest read, not to the life of the cache: 4 here, then 0, then 1.
  EXPECT_EQ(cache.targetFilesRead(), 4u);
  ASSERT_EQ(results.spf.size(), 1u);
  // 5 is the lowest SPF at which the feature meets its target in both runs.
  EXPECT_EQ(results.spf[0].allMetFrom, 5);

  // Unchanged files give the same answer from the cache, with neither runs nor target files read
  // again.
  results = ReadSweepResults(dir, std::nullopt, &cache);
  EXPECT_EQ(cache.runsRead(), 0u);
  EXPECT_EQ(cache.targetFilesRead(), 0u);
  ASSERT_EQ(results.spf.size(), 1u);
  EXPECT_EQ(results.spf[0].allMetFrom, 5);

  Targets("base_cd_spf-5_mv00002", false);
  // Half an hour ago differs from the hour set in SetUp, so the file shows as changed, yet its
  // time still lies well in the past like the others.
  fs::last_write_time(scratch_.path() / "run/output/base_cd_spf-5_mv00002.csv",
                      fs::file_time_type::clock::now() - std::chrono::minutes(30));
  results = ReadSweepResults(dir, std::nullopt, &cache);
  EXPECT_EQ(cache.targetFilesRead(), 1u);
  ASSERT_EQ(results.spf.size(), 1u);
  // One run of two now misses the target at 5, so no SPF value of the sweep qualifies any more.
  EXPECT_FALSE(results.spf[0].allMetFrom);
}

}  // namespace
