/*
 * Checks what the results command prints for a sweep, as a table, as JSON and as messages with an
 * exit status. The fixture makes a real base file and a real sweep through the command line, then
 * writes by hand the summary and target files that Trenova's runs would leave in the output
 * folder. A test calls SweepOf first, because it fills scennames_, and Summary builds its file
 * names from that list. Results then reads the sweep folder, and the test compares its output with
 * figures worked out from the rows written before.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "params/file_system.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"
#include "tests/support/text_lines.h"

namespace fs = std::filesystem;

namespace {

using velmor::file_system::CoreName;
using velmor::test::LfLines;
using velmor::test::ReadBytes;
using velmor::test::ScratchDir;
using velmor::test::Slashed;
using velmor::test::WriteBytes;

// Trenova's summary with SAVERUN 3 and SAVESUMMARY 3: commas throughout, six digits.
const char kSummaryHeader[] =
    "\"Run_Number\",\"Score\",\"Cost\",\"Planning_Units\",\"Connectivity\","
    "\"Connectivity_Total\",\"Connectivity_In\",\"Connectivity_Edge\",\"Connectivity_Out\","
    "\"Connectivity_In_Fraction\",\"Penalty\",\"Shortfall\",\"Missing_Values\",\"MPM\"\n";
// The blanks inside "Occurrence Target " and "Separation Target " belong to the header text. A
// data row has ten fields: id, name, target and amount held first, Target Met as the ninth and MPM
// as the tenth.
const char kTargetHeader[] =
    "\"Conservation Feature\",\"Feature Name\",\"Target\",\"Amount Held\",\"Occurrence Target \","
    "\"Occurrences Held\",\"Separation Target \",\"Separation Achieved\",\"Target Met\",\"MPM\"\n";

// A BLM sweep made by the companion; the outputs its runs would write are written by hand.
class ResultsCommand : public ::testing::Test {
 protected:
  // NUMREPS=2 sets how many summary rows a setting needs: a test that writes one row gets the
  // status partial, and one that writes no file gets missing. The output folder is made here
  // because no run is started that could make it.
  void SetUp() override {
    fs::create_directory(scratch_.path() / "output");
    ASSERT_EQ(RunCli({"set", scratch_ / "base.dat", "SCENNAME=cal", "OUTPUTDIR=output", "NUMREPS=2",
                      "SAVESUMMARY=3", "SAVERUN=3", "SAVETARGMET=3"})
                  .status,
              0);
  }

  // Makes the sweep, then takes each run's SCENNAME from sweep.tsv, since the name holds a sweep
  // id that the test can't know beforehand. Names are appended in row order, so scennames_[0]
  // belongs to the first combination. A test that sweeps a second time must clear the list first.
  void SweepOf(const std::vector<std::string>& lists) {
    std::vector<std::string> args{"sweep", scratch_ / "base.dat"};
    args.insert(args.end(), lists.begin(), lists.end());
    ASSERT_EQ(RunCli(args).status, 0);
    const std::vector<std::string> lines = LfLines(ReadBytes(dir_ + "/sweep.tsv"));
    // Starts at 1 to pass over the header row.
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const std::size_t tab = lines[i].find('\t');
      // Cuts out the second field: from "base-sweep/BLM-1.dat", TAB, name, TAB, "1" it keeps what
      // stands between the first and the second TAB.
      scennames_.push_back(lines[i].substr(tab + 1, lines[i].find('\t', tab + 1) - tab - 1));
    }
  }

  // Run `run` of the sweep's run `index`: score, cost, boundary.
  void Summary(std::size_t index, const std::vector<std::array<double, 3>>& rows) {
    // Writes the whole summary file of one setting, so a second call for the same index puts new
    // rows in place of the old ones.
    std::string text = kSummaryHeader;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      char row[200];
      // The row index r also goes into Missing_Values, so run 1 misses no target and run 2 misses
      // one. A test can tell from that number which run was taken as the best. The %g form keeps
      // six significant digits, as the header's comment describes.
      std::snprintf(row, sizeof row, "%zu,%g,%g,40,%g,0,0,0,0,0,1.5,0.25,%zu,0.9\n", r + 1,
                    rows[r][0], rows[r][1], rows[r][2], r);
      text += row;
    }
    WriteBytes(scratch_ / ("output/" + scennames_[index] + "_sum.csv"), text);
  }

  // Options go before the folder, which is the last argument.
  CliResult Results(const std::vector<std::string>& options = {}) {
    std::vector<std::string> args{"results"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(dir_);
    return RunCli(args);
  }

  // scratch_ has to stay above dir_, because members are initialised in the order of their
  // declaration and dir_ is built from it.
  ScratchDir scratch_;
  std::string dir_ = scratch_ / "base-sweep";
  std::vector<std::string> scennames_;
};

// Covers three settings with two, one and no finished runs. At BLM 1 the best run is the second,
// with score 110, and the medians of two runs are their means: (120 + 110) / 2 = 115 and (100 +
// 90) / 2 = 95. At BLM 10 the first setting's best run would come to 90 + 10 x 20 = 290, below
// 400, which gives not-converged. The other way round, 140 + 1 x 26 = 166 is above 110, so BLM 1
// doesn't get that flag.
TEST_F(ResultsCommand, OneRowASettingWithItsBestRunMediansAndStatus) {
  SweepOf({"BLM=1,10,100", "NUMITNS=5"});
  Summary(0, {{120, 100, 20}, {110, 90, 20}});
  Summary(1, {{400, 140, 26}});
  CliResult result = Results();
  // The status is 1 because one setting is partial and one is missing.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out,
            "BLM\tNUMITNS\truns\tscore\tcost\tboundary\tplanning_units\tpenalty\tshortfall\t"
            "missing_values\tmpm\tmedian_score\tmedian_cost\tmedian_boundary\tstatus\tflag\n"
            "1\t5\t2\t110\t90\t20\t40\t1.5\t0.25\t1\t0.9\t115\t95\t20\tok\ttargets-missed\n"
            "10\t5\t1\t400\t140\t26\t40\t1.5\t0.25\t0\t0.9\t400\t140\t26\tpartial\tnot-converged\n"
            "100\t5\t0\t\t\t\t\t\t\t\t\t\t\t\tmissing\t\n");
  // One line a flag, with what to do.
  EXPECT_EQ(
      result.err,
      "velmor-cli: BLM 1, NUMITNS 5: its best run misses 1 target (targets-missed): calibrate "
      "the SPF first\n"
      "velmor-cli: BLM 10, NUMITNS 5: another setting's best run scores lower at its BLM "
      "(not-converged): raise NUMITNS\n");

  // Medians of six-digit numbers, as the summary carries them, not as their mean in binary.
  Summary(1, {{400, 3211.39, 26}, {390, 3211.41, 24}});
  // With this file each of the three settings has its two runs, and the exit status turns to 0.
  // The first setting's best run still misses a target, so a flag alone doesn't make the command
  // fail.
  Summary(2, {{3000, 200, 28}, {2900, 210, 27}});
  result = Results();
  EXPECT_EQ(result.status, 0) << result.err;
  // The row's best run is the second, with score 390, cost 3211.41 and boundary 24. The medians
  // are 395, 3211.4 and 25.
  EXPECT_NE(
      result.out.find("\n10\t5\t2\t390\t3211.41\t24\t40\t1.5\t0.25\t1\t0.9\t395\t3211.4\t25\tok\t"),
      std::string::npos)
      << result.out;
  const auto json = nlohmann::json::parse(Results({"--json"}).out);
  // The number is compared as text, since a mean that is off in its last binary digit would print
  // with a long tail of digits.
  EXPECT_EQ(json["settings"][1]["median"]["cost"].dump(), "3211.4");
}

// In each setting the lower score is in the first row, which misses no target, so no
// targets-missed message mixes with the two trade-off lines expected at the end.
TEST_F(ResultsCommand, JsonHoldsRealNumbersAndTheTradeoffOfABlmSweep) {
  SweepOf({"BLM=0,1,10,100,1000"});
  // Boundary falls fast up to BLM 10, then slowly for a rising cost; each best run is the
  // cheapest at its own BLM.
  Summary(0, {{1000, 1000, 1000}, {1001, 1000, 1001}});
  Summary(1, {{1000, 1200, 600}, {1100, 1210, 600}});
  Summary(2, {{3000, 2700, 300}, {3100, 2710, 300}});
  // By cost plus BLM times boundary this point only ties with the one before it: at BLM 100 both
  // 6700 + 100 x 260 and 2700 + 100 x 300 are 32700. A tie is not lower, so not-converged stays
  // away. The next pair ties in the same way at BLM 1000, with 266700.
  Summary(3, {{20000, 6700, 260}, {20001, 6700, 260}});
  Summary(4, {{300000, 26700, 240}, {300001, 26700, 240}});
  const CliResult result = Results({"--json"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["sweep"], dir_);
  EXPECT_EQ(json["keywords"], nlohmann::json::array({"BLM"}));
  const auto& first = json["settings"][1];
  // nlohmann::json compares an integer and a floating point number by value, so this holds whether
  // the file says 1 or 1.0. The written form is checked in a test of its own.
  EXPECT_EQ(first["values"], nlohmann::json({{"BLM", 1.0}}));
  ASSERT_EQ(first["files"].size(), 1u);
  EXPECT_EQ(Slashed(first["files"][0]), Slashed(dir_ + "/BLM-1.dat"));
  EXPECT_EQ(Slashed(first["best"]["file"]), Slashed(dir_ + "/BLM-1.dat"));
  EXPECT_EQ(first["runs"], 2);
  // The file is copied from the result itself, because its path was compared above with the
  // slashes made alike.
  EXPECT_EQ(first["best"], nlohmann::json({{"file", first["best"]["file"]},
                                           {"run", 1},
                                           {"score", 1000.0},
                                           {"cost", 1200.0},
                                           {"boundary", 600.0},
                                           {"planning_units", 40.0},
                                           {"penalty", 1.5},
                                           {"shortfall", 0.25},
                                           {"missing_values", 0.0},
                                           {"mpm", 0.9}}));
  EXPECT_EQ(first["median"],
            nlohmann::json({{"score", 1050.0}, {"cost", 1205.0}, {"boundary", 600.0}}));
  EXPECT_EQ(first["status"], "ok");
  const auto& tradeoff = json["tradeoff"];
  EXPECT_EQ(tradeoff["points"].size(), 5u);
  EXPECT_EQ(tradeoff["front"].size(), 5u);
  // Up to BLM 10 a unit of boundary costs little to remove: 200 / 400 = 0.5, then 1500 / 300 = 5.
  // After it the price is 4000 / 40 = 100, so the bend is at cost 2700 and boundary 300. It lies
  // between other points, hence at_edge is false and add is empty.
  EXPECT_EQ(tradeoff["knee"], nlohmann::json({{"blm", 10},
                                              {"cost", 2700},
                                              {"boundary", 300},
                                              {"medians_blm", 10},
                                              {"replicate_blms", nlohmann::json::array()},
                                              {"left_out", nlohmann::json::array()},
                                              {"at_edge", false},
                                              {"add", nlohmann::json::array()}}));
  EXPECT_EQ(tradeoff.count("advice"), 0u);
  // The slope between the two end points: (26700 - 1000) / (1000 - 240) = 25700 / 760 =
  // 33.8157894737.
  EXPECT_EQ(tradeoff["cohon_blm"].dump(), "33.8157894737");
  EXPECT_EQ(first["flags"], nlohmann::json::array());
  EXPECT_EQ(Results().err,
            "velmor-cli: the trade-off bends at BLM 10 (medians 10), cost 2700, boundary 300: a "
            "value to look at, not a verdict\n"
            "velmor-cli: the slope between the ends (the Cohon value) is BLM 33.8157894737\n");
}

// Cost changes by 0.3 in 500 and boundary by 1.5 in 800, too little for a knee. The scores are
// cost plus BLM times boundary, for example 500.05 + 0.1 x 799 = 579.95.
TEST_F(ResultsCommand, AFlatRangeSaysToWidenItAndOneWithoutEffectSaysSo) {
  SweepOf({"BLM=0.01,0.1,1"});
  // Under 1 % apart, each the cheapest at its own BLM.
  Summary(0, {{508, 500, 800}, {510, 500, 800}});
  Summary(1, {{579.95, 500.05, 799}, {580, 500.05, 799}});
  Summary(2, {{1298.8, 500.3, 798.5}, {1300, 500.3, 798.5}});
  auto json = nlohmann::json::parse(Results({"--json"}).out);
  EXPECT_TRUE(json["tradeoff"]["knee"].is_null());
  EXPECT_EQ(json["tradeoff"]["advice"],
            "the trade-off does not bend over this range: widen the range of BLM values");
  EXPECT_EQ(Results().err,
            "velmor-cli: the trade-off does not bend over this range: widen the range of BLM "
            "values\n");

  // The same boundary everywhere, and the runs' files name no boundary file.
  for (std::size_t i = 0; i < 3; ++i) Summary(i, {{1000, 500, 800}, {1000, 500, 800}});
  // Here the message has to give the reason too: the run file named in it sets no BOUNDNAME.
  const CliResult same = Results();
  EXPECT_EQ(Slashed(same.err), "velmor-cli: BLM has no effect here: " + Slashed(dir_) +
                                   "/BLM-0.01.dat names no boundary file (BOUNDNAME)\n");
  json = nlohmann::json::parse(Results({"--json"}).out);
  // The JSON advice is the message without its frame: 12 characters of "velmor-cli: " at the front
  // and the line end at the back, 13 in all.
  EXPECT_EQ(json["tradeoff"]["advice"], same.err.substr(12, same.err.size() - 13));
  EXPECT_EQ(json["flags"], nlohmann::json::array({"no-effect"}));

  // Two keywords swept: no trade-off.
  fs::remove_all(dir_);
  // The old folder and the old names both have to go: SweepOf appends to the list, and the earlier
  // sweep has results, which a plain sweep would refuse to replace.
  scennames_.clear();
  SweepOf({"BLM=1", "NUMITNS=5,6"});
  EXPECT_TRUE(nlohmann::json::parse(Results({"--json"}).out)["tradeoff"].is_null());
}

// One setting's summary has numbers with exponents and a 545.0, the other has them in full. Both
// must come out in the same form.
TEST_F(ResultsCommand, NumbersAreNumbersInOneFormAColumn) {
  SweepOf({"BLM=1,2"});
  // Six digits from one release, in full from another.
  WriteBytes(scratch_ / ("output/" + scennames_[0] + "_sum.csv"),
             std::string(kSummaryHeader) +
                 "1,1.4749e+10,1.4749e+10,545,1200,0,0,0,0,0,0,0,0,1\n"
                 "2,1.5e+10,1.5e+10,545.0,1200,0,0,0,0,0,0,0,0,1\n");
  WriteBytes(scratch_ / ("output/" + scennames_[1] + "_sum.csv"),
             std::string(kSummaryHeader) +
                 "1,15345500000,15345500000,546,1100,0,0,0,0,0,0,0,0,1\n"
                 "2,15345600000,15345600000,546,1100,0,0,0,0,0,0,0,0,1\n");
  const CliResult tsv = Results();
  const std::vector<std::string> lines = LfLines(tsv.out);
  ASSERT_EQ(lines.size(), 3u) << tsv.out;
  // The first 28 characters are BLM, runs, score and cost with their TABs: 1+1 + 1+1 + 11+1 +
  // 11+1. The score 1.4749e+10 has to appear as 14749000000.
  EXPECT_EQ(lines[1].substr(0, 28), "1\t2\t14749000000\t14749000000\t");
  EXPECT_EQ(lines[2].substr(0, 28), "2\t2\t15345500000\t15345500000\t");
  const std::string json = Results({"--json"}).out;
  EXPECT_NE(json.find("\"planning_units\": 545,"), std::string::npos) << json;
  EXPECT_NE(json.find("\"cost\": 14749000000,"), std::string::npos) << json;
  // BLM is the only entry of its object, so the line end follows the number directly, and a value
  // written as 1.0 would not match.
  EXPECT_NE(json.find("\"BLM\": 1\n"), std::string::npos) << json;
}

// The first setting has a target file for each run: kelp is met in both, eel grass in the second
// only, which gives 2 of 2 and 1 of 2. Its met_best comes from run 2, whose score 110 is the
// lower. The second setting has no target files for its runs, so its counts are 0 of 0 though its
// summary lists a run.
TEST_F(ResultsCommand, FeaturesCountTheRunsThatMetEachTarget) {
  SweepOf({"BLM=1,2"});
  Summary(0, {{120, 100, 20}, {110, 90, 20}});
  Summary(1, {{50, 40, 5}});
  const auto targets = [&](const std::string& name, const char* kelp, const char* eelgrass) {
    WriteBytes(scratch_ / ("output/" + name + ".csv"),
               std::string(kTargetHeader) + "3,kelp,10,12,0,1,0,0," + kelp + ",1\n" +
                   "8,eel grass,5,1,0,1,0,0," + eelgrass + ",0.2\n");
  };
  targets(scennames_[0] + "_mv00001", "yes", "no");
  targets(scennames_[0] + "_mv00002", "yes", "yes");
  // The second setting's runs left no files of their own: its best is Trenova's.
  targets(scennames_[1] + "_mvbest", "no", "yes");
  const CliResult result = Results({"--features"});
  EXPECT_EQ(result.status, 1);  // the second setting has one run of two
  EXPECT_EQ(result.out,
            "BLM\tid\tname\ttarget\tmet_runs\truns\tmet_best\n"
            "1\t3\tkelp\t10\t2\t2\tyes\n"
            "1\t8\teel grass\t5\t1\t2\tyes\n"
            "2\t3\tkelp\t10\t0\t0\tno\n"
            "2\t8\teel grass\t5\t0\t0\tyes\n");
  EXPECT_EQ(result.err,
            "velmor-cli: where the runs have no target files of their own, met_best is from the "
            "_mvbest file, Trenova's own best run, which may not be the lowest score: turn "
            "SAVERUN on for each run's\n");
}

// The name "eel grass, north" splits its row into eleven fields where the header has ten. The
// reader has to join the name again, blank included, and still find the target and Target Met in
// their places.
TEST_F(ResultsCommand, FeaturesWithoutATargetAndNamesWithTheDelimiterInThemHaveRows) {
  SweepOf({"BLM=1"});
  Summary(0, {{120, 100, 20}, {110, 90, 20}});
  for (const char* run : {"_mv00001", "_mv00002"}) {
    // Trenova leaves Target Met empty where the target is 0, and writes a name unquoted.
    WriteBytes(scratch_ / ("output/" + scennames_[0] + run + ".csv"),
               std::string(kTargetHeader) + "3,kelp,0,12,0,1,0,1e+06,,1\n" +
                   "8,eel grass, north,5,6,0,1,0,1e+06,yes,1\n");
  }
  CliResult result = Results({"--features"});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out,
            "BLM\tid\tname\ttarget\tmet_runs\truns\tmet_best\n"
            "1\t3\tkelp\t0\tn/a\t2\tn/a\n"
            "1\t8\teel grass, north\t5\t2\t2\tyes\n");
  const auto json = nlohmann::json::parse(Results({"--features", "--json"}).out);
  // What the table shows as n/a is null in the JSON, so a reader can tell "no target" from "met in
  // 0 runs".
  EXPECT_TRUE(json["features"][0]["met_runs"].is_null());
  EXPECT_TRUE(json["features"][0]["met_best"].is_null());
  EXPECT_EQ(json["features"][1]["name"], "eel grass, north");
  EXPECT_EQ(json["features"][1]["met_runs"], 2);
}

// Separates two exit codes: 1 for a folder that can't be read as a sweep, 2 for a command line
// that is wrong in itself.
TEST_F(ResultsCommand, WhatIsNoSweepFailsAndAWrongCallIsAUsageError) {
  CliResult result = Results();
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "velmor-cli: " + dir_ + " is no directory\n");
  // The run directory or a folder beside the sweep: the sweep's folder is named.
  SweepOf({"BLM=1,2"});
  // The path ends in "/." and the message must repeat it as it was given, while it names the sweep
  // found inside.
  const std::string run = scratch_ / ".";
  result = RunCli({"results", run});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(Slashed(result.err), "velmor-cli: " + Slashed(run) +
                                     " is no sweep: it has no sweep.manifest; the sweeps in it: " +
                                     Slashed(dir_) + "\n");
  result = RunCli({"results", scratch_ / "output"});
  EXPECT_EQ(Slashed(result.err),
            "velmor-cli: " + Slashed(scratch_ / "output") +
                " is no sweep: it has no sweep.manifest; the sweeps beside it: " + Slashed(dir_) +
                "\n");
  fs::remove_all(dir_);
  fs::create_directory(dir_);
  // The manifest exists but doesn't start as one, which gets a message other than the one for a
  // folder without a manifest.
  WriteBytes(dir_ + "/sweep.manifest", "notes\n");
  result = Results();
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(Slashed(result.err),
            "velmor-cli: " + Slashed(dir_) + "/sweep.manifest is no sweep manifest\n");
  // The wrong calls are no folder, two folders, an unknown option and an empty --run-dir.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"results"},
                                               {"results", "a", "b"},
                                               {"results", "--csv", "a"},
                                               {"results", "--run-dir", "", "a"}}) {
    EXPECT_EQ(RunCli(args).status, 2);
  }
}

// The runs' own target files are found by listing their folder: a NUMREPS of two thousand
// million costs nothing.
TEST_F(ResultsCommand, FeaturesCountTheFilesThatExistNotTheRunsNumrepsPromises) {
  SweepOf({"BLM=1"});
  // NUMREPS is changed in the run's own file after the sweep was made, since the results are read
  // against that file and not the base.
  ASSERT_EQ(RunCli({"set", dir_ + "/BLM-1.dat", "NUMREPS=2000000000"}).status, 0);
  Summary(0, {{120, 100, 20}, {110, 90, 20}});
  // Only the first two names have the five-digit form of a run number. The others have too few
  // digits, too many, or a letter, so 2 files of 5 are counted.
  for (const char* part : {"_mv00001", "_mv00002", "_mv2", "_mv000003", "_mvx0004"}) {
    WriteBytes(scratch_ / ("output/" + scennames_[0] + part + ".csv"),
               std::string(kTargetHeader) + "3,kelp,10,12,0,1,0,0,yes,1\n");
  }
  const CliResult result = Results({"--features"});
  EXPECT_EQ(result.out,
            "BLM\tid\tname\ttarget\tmet_runs\truns\tmet_best\n"
            "1\t3\tkelp\t10\t2\t2\tyes\n");
}

// Names from files go into the JSON byte for byte, as show --json writes them; every byte from
// a file is quoted in a message, so that no escape sequence reaches the terminal.
TEST_F(ResultsCommand, BytesFromFilesAreExactInJsonAndQuotedInMessages) {
  // The first setting has a name with a byte that isn't valid UTF-8, the second has control
  // characters in its Score column.
  SweepOf({"BLM=1,2"});
  Summary(0, {{120, 100, 20}, {110, 90, 20}});
  WriteBytes(scratch_ / ("output/" + scennames_[0] + "_mv00001.csv"),
             std::string(kTargetHeader) + "3,k\xE9lp,10,12,0,1,0,0,yes,1\n");
  WriteBytes(scratch_ / ("output/" + scennames_[1] + "_sum.csv"),
             std::string(kSummaryHeader) + "1,\x1b]0;pwned\a,1,1,1,1,1,1,1,1,1,1,1,1\n");
  const CliResult features = Results({"--features", "--json"});
  const auto json = nlohmann::json::parse(features.out);
  // A name that isn't UTF-8 becomes an object with "bytes", in which each byte is the character of
  // the same number: 0xE9 becomes U+00E9. An ordinary name stays a plain string.
  EXPECT_EQ(json["features"][0]["name"], nlohmann::json({{"bytes", "k\u00e9lp"}}));
  EXPECT_EQ(features.err.find('\x1b'), std::string::npos) << features.err;
  EXPECT_NE(features.err.find("'\\x1b]0;pwned\\x07' in Score is no number"), std::string::npos)
      << features.err;
}

// A run with a number that is no finite number has failed: it is no best run and no point of
// the trade-off, and the JSON holds no null where it promises a number.
TEST_F(ResultsCommand, ANonFiniteNumberFailsItsRunAndLeavesNoNullInTheJson) {
  // In the last two settings one row of two is spoiled, by a nan score and by an infinite
  // boundary. The good row beside it doesn't save the setting: it has no best run and no median,
  // and only the point of BLM 0 is left.
  SweepOf({"BLM=0,1,10"});
  Summary(0, {{1000, 100, 1000}, {1001, 100, 1001}});
  Summary(1, {{NAN, 1, 1}, {1100, 110, 600}});
  Summary(2, {{3000, 110, INFINITY}, {3100, 111, 300}});
  const CliResult result = Results({"--json"});
  EXPECT_EQ(result.status, 1);
  const auto json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["settings"][1]["status"], "failed");
  EXPECT_TRUE(json["settings"][1]["best"].is_null());
  EXPECT_TRUE(json["settings"][1]["median"].is_null());
  EXPECT_EQ(json["tradeoff"]["points"].size(), 1u);
  for (const auto& point : json["tradeoff"]["points"]) {
    for (const auto& value : point) EXPECT_TRUE(value.is_number()) << point;
  }
  EXPECT_NE(result.err.find("line 2: 'nan' in Score is no finite number"), std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("line 2: 'inf' in Connectivity is no finite number"), std::string::npos)
      << result.err;
}

}  // namespace
