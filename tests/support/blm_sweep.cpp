/*
 * Prepares the files that tests of a parameter sweep work on. MakeSweep runs the built command
 * line program on an altered example and reads the sweep table back into a BlmSweep.
 * WriteRunSummary then uses that struct's values and scenario names to fake the summary an
 * optimiser run would leave, so a sweep has to be made before its summaries are written.
 */
#include "tests/support/blm_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "tests/support/cli_runner.h"
#include "tests/support/program_test.h"
#include "tests/support/scratch_files.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// Two tabs in a row give an empty field between them, but a tab at the end of the line adds none.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

}  // namespace

BlmSweep MakeBlmSweep(const std::string& directory, const std::vector<std::string>& values) {
  return MakeSweep(directory, "BLM", values);
}

BlmSweep MakeSweep(const std::string& directory, const std::string& keyword,
                   const std::vector<std::string>& values) {
  BlmSweep made;
  made.directory = directory;
  made.sweep = directory + "/input-sweep";
  fs::create_directories(fs::path(directory) / "output");
  WriteBytes(directory + "/input.dat", WithLine(WithLine(ExampleFile(), "NUMREPS", "NUMREPS 2"),
                                                "SCENNAME", "SCENNAME coast"));
  // The values become one comma-separated argument: BLM with 0 and 1 gives "BLM=0,1".
  std::string list;
  for (const std::string& value : values) list += (list.empty() ? "" : ",") + value;
  const CliResult run = RunCli({"sweep", directory + "/input.dat", keyword + "=" + list});
  EXPECT_EQ(run.status, 0) << run.err;

  // sweep.tsv: a header, then each run's file, SCENNAME and values.
  std::istringstream table(ReadBytes(made.sweep + "/sweep.tsv"));
  std::string line;
  std::getline(table, line);
  const std::vector<std::string> header = Fields(line);
  // A name missing from the header yields header.size(), and row.at then throws for any row no
  // longer than the header.
  const auto column = [&](const std::string& name) {
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  };
  while (std::getline(table, line)) {
    const std::vector<std::string> row = Fields(line);
    made.files.push_back(row.at(column("file")));
    made.scennames.push_back(row.at(column("scenname")));
    made.values.push_back(row.at(column(keyword)));
  }
  EXPECT_EQ(made.values.size(), values.size());
  // Where the runs of jobs.txt keep their screen output and status.
  fs::create_directories(fs::path(made.sweep) / "logs");
  return made;
}

void WriteRunSummary(const BlmSweep& sweep, std::size_t index, double cost, double boundary) {
  // Each score is cost plus BLM times boundary. With BLM 2, cost 100 and boundary 50, run 1 scores
  // 200 and run 2 scores 400.
  const double blm = std::stod(sweep.values.at(index));
  std::vector<SummaryRun> runs;
  for (int run = 1; run <= 2; ++run)
    runs.push_back({cost * run + blm * boundary * run, cost * run, boundary * run, 0});
  WriteRunSummary(sweep, index, runs);
}

void WriteRunSummary(const BlmSweep& sweep, std::size_t index,
                     const std::vector<SummaryRun>& runs) {
  std::ostringstream text;
  text << "\"Run_Number\",\"Score\",\"Cost\",\"Planning_Units\",\"Connectivity\","
          "\"Connectivity_Total\",\"Connectivity_In\",\"Connectivity_Edge\","
          "\"Connectivity_Out\",\"Connectivity_In_Fraction\",\"Penalty\",\"Shortfall\","
          "\"Missing_Values\",\"MPM\"\r\n";
  // Six significant digits, so 1234567 is written as 1.23457e+06.
  text.precision(6);
  for (std::size_t run = 0; run < runs.size(); ++run) {
    // In, edge and out add up to the total: 0.5 + 0 + 1 = 1.5 times the boundary, and 0.5 / 1.5
    // gives the fraction 0.333333.
    const SummaryRun& r = runs[run];
    text << run + 1 << ',' << r.score << ',' << r.cost << ",40," << r.boundary << ','
         << r.boundary * 1.5 << ',' << r.boundary * 0.5 << ",0," << r.boundary << ",0.333333,0,0,"
         << r.missing << ",1\r\n";
  }
  WriteBytes(sweep.directory + "/output/" + sweep.scennames.at(index) + "_sum.txt", text.str());
}

}  // namespace velmor::test
