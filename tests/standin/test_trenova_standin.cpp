// The stand-in for Trenova writes what the real optimiser writes, so that what reads a sweep's
// results is tested against the right files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "params/text_file.h"
#include "tests/support/cli_runner.h"
#include "tests/support/run_directory.h"
#include "tests/support/text_lines.h"

namespace {

using velmor::check::test::RunDirectory;
using velmor::check::test::SetLine;
using velmor::check::test::ValidSet;
using velmor::check::test::WrittenLines;

struct StandinRun {
  RunDirectory dir;
  std::vector<std::string> lines = WrittenLines(ValidSet());  // SCENNAME run1, NUMREPS 10

  void Set(std::string_view keyword, const std::string& value) {
    SetLine(lines, keyword, std::string(keyword) + " " + value);
  }
  // Runs the stand-in in the run directory on input.dat; `environment` and `argument` as a
  // shell gives them.
  CliResult Start(const std::string& environment = "", const std::string& argument = "input.dat") {
    dir.Write("input.dat", velmor::JoinLines(lines));
    // `environment` stands unquoted just before the program, so the shell takes NAME=value as a
    // setting for that command alone. The closing exit keeps a shell behind the program, so a
    // death by signal comes back as 128 plus the signal's number, 139 for signal 11.
    return RunBash("cd " + ShellQuoted(dir.path().string()) + " && " + environment + " " +
                   ShellQuoted(VELMOR_TRENOVA_STANDIN) + " " + argument + "; exit $?");
  }
  // Lists `output` whatever OUTPUTDIR says; the directory must exist, or the iterator throws.
  std::set<std::string> Outputs() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / "output")) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  std::vector<std::string> Output(const std::string& name) const {
    return velmor::test::LfLines(velmor::test::ReadBytes(dir / ("output/" + name)));
  }
};

// Keeps empty fields: "a,,b" gives "a", "" and "b", a delimiter at the end adds an empty last
// field, and an empty line gives one empty field.
std::vector<std::string> Fields(const std::string& line, char delimiter) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at; (at = line.find(delimiter, start)) != std::string::npos; start = at + 1) {
    fields.push_back(line.substr(start, at - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// The summary's rows by run number, each a map from column to value.
std::map<int, std::map<std::string, double>> SummaryRows(const std::vector<std::string>& lines,
                                                         char headerDelimiter, char rowDelimiter) {
  std::vector<std::string> names = Fields(lines.at(0), headerDelimiter);
  // Cuts the first and last character, so "Score" loses its quotes; every header name has to be
  // quoted for this to hold.
  for (std::string& name : names) name = name.substr(1, name.size() - 2);
  std::map<int, std::map<std::string, double>> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::vector<std::string> fields = Fields(lines[i], rowDelimiter);
    EXPECT_EQ(fields.size(), names.size()) << lines[i];
    std::map<std::string, double> row;
    // Bounded by both sizes, so a row of the wrong length is reported by the check above and not
    // read past its end.
    for (std::size_t f = 0; f < fields.size() && f < names.size(); ++f) {
      row[names[f]] = std::strtod(fields[f].c_str(), nullptr);
    }
    // A repeated run number would overwrite the earlier row, so the callers' checks on the number
    // of rows also catch duplicates.
    rows[static_cast<int>(row["Run_Number"])] = row;
  }
  return rows;
}

TEST(TrenovaStandin, NamesAndDelimitersFollowTheSaveSwitches) {
  // The two delimiters describe the summary only; the target files take theirs from saveTargMet
  // further down.
  struct Case {
    int saveRun, saveSummary, saveTargMet;
    std::set<std::string> files;
    char headerDelimiter, rowDelimiter;
  };
  // The csv summary has TABs in its header but commas in its rows, hence two delimiters. The _mv
  // file of each run needs SAVERUN on as well as SAVETARGMET: with SAVERUN 0 only the mvbest file
  // is expected.
  const std::vector<Case> cases = {
      {0, 3, 3, {"run1_sum.csv", "run1_mvbest.csv"}, '\t', ','},
      {1,
       1,
       1,
       {"run1_sum.dat", "run1_mv00001.dat", "run1_mv00002.dat", "run1_mvbest.dat"},
       '\t',
       '\t'},
      {2,
       2,
       2,
       {"run1_sum.txt", "run1_mv00001.txt", "run1_mv00002.txt", "run1_mvbest.txt"},
       ',',
       ','},
      {3, 2, 0, {"run1_sum.txt"}, ',', ','},
      {3, 0, 0, {}, ',', ','},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "SAVERUN " << c.saveRun << " SAVESUMMARY " << c.saveSummary
                                    << " SAVETARGMET " << c.saveTargMet);
    StandinRun run;
    run.Set("NUMREPS", "2");
    run.Set("BLM", "50");
    run.Set("SAVERUN", std::to_string(c.saveRun));
    run.Set("SAVESUMMARY", std::to_string(c.saveSummary));
    run.Set("SAVETARGMET", std::to_string(c.saveTargMet));
    // The solutions' files have their own test.
    run.Set("SAVEBEST", "0");
    run.Set("SAVESUMSOLN", "0");
    ASSERT_EQ(run.Start().status, 0);
    std::set<std::string> outputs = run.Outputs();
    // SAVERUN also writes each run's solution, such as run1_r00001; these are dropped before the
    // names are compared.
    std::erase_if(outputs, [](const std::string& name) { return name.find("_r0") != name.npos; });
    // Fatal on a mismatch, so the loop below opens only files known to be there.
    ASSERT_EQ(outputs, c.files);

    for (const std::string& file : c.files) {
      const std::vector<std::string> lines = run.Output(file);
      if (file.find("_sum") != std::string::npos) {
        const std::string d(1, c.headerDelimiter);
        EXPECT_EQ(lines.at(0), "\"Run_Number\"" + d + "\"Score\"" + d + "\"Cost\"" + d +
                                   "\"Planning_Units\"" + d + "\"Connectivity\"" + d +
                                   "\"Connectivity_Total\"" + d + "\"Connectivity_In\"" + d +
                                   "\"Connectivity_Edge\"" + d + "\"Connectivity_Out\"" + d +
                                   "\"Connectivity_In_Fraction\"" + d + "\"Penalty\"" + d +
                                   "\"Shortfall\"" + d + "\"Missing_Values\"" + d + "\"MPM\"");
        const auto rows = SummaryRows(lines, c.headerDelimiter, c.rowDelimiter);
        ASSERT_EQ(rows.size(), 2u);
        for (const auto& [number, row] : rows) {
          // The factor 50 is the BLM set above. The values carry six digits: a cost near 2e7 is
          // written in steps of 100, so cost and score may each be off by 50, which a tolerance of
          // about 200 covers.
          EXPECT_NEAR(row.at("Score"),
                      row.at("Cost") + 50 * row.at("Connectivity") + row.at("Penalty"),
                      1e-5 * row.at("Score"));
        }
        // Six significant digits.
        EXPECT_NE(lines.at(1).find("e+07"), std::string::npos) << lines.at(1);
      } else {
        // Header and rows share one delimiter here, unlike in the csv summary.
        const char d = c.saveTargMet == 1 ? '\t' : ',';
        const std::vector<std::string> header = Fields(lines.at(0), d);
        ASSERT_EQ(header.size(), 10u);
        EXPECT_EQ(header[0], "\"Conservation Feature\"");
        // The space before the closing quote belongs to the column's name.
        EXPECT_EQ(header[4], "\"Occurrence Target \"");
        EXPECT_EQ(header[8], "\"Target Met\"");
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(Fields(lines[1], d)[1], "heath");
        const std::string met = Fields(lines[1], d)[8];
        EXPECT_TRUE(met == "yes" || met == "no") << lines[1];
      }
    }
  }
}

// The lowest Score of each BLM: a higher BLM buys a shorter boundary for more cost.
TEST(TrenovaStandin, CostAndBoundaryTradeOffWithTheBlm) {
  // One entry a BLM, in rising order, which the comparison of neighbours at the end relies on.
  std::vector<std::pair<double, double>> best;  // cost, boundary
  for (const char* blm : {"0", "1000", "10000"}) {
    StandinRun run;
    run.Set("BLM", blm);
    ASSERT_EQ(run.Start().status, 0);
    const auto rows = SummaryRows(run.Output("run1_sum.txt"), ',', ',');
    ASSERT_EQ(rows.size(), 10u);
    // Points into `rows`, which lives only for this turn of the loop, so the two numbers are
    // copied out before it ends. On a tie the lower run number is kept.
    const std::map<std::string, double>* lowest = nullptr;
    for (const auto& [number, row] : rows) {
      if (!lowest || row.at("Score") < lowest->at("Score")) lowest = &row;
    }
    best.emplace_back(lowest->at("Cost"), lowest->at("Connectivity"));
  }
  for (std::size_t i = 1; i < best.size(); ++i) {
    EXPECT_GT(best[i].first, best[i - 1].first);
    EXPECT_LT(best[i].second, best[i - 1].second);
  }
}

// One seed, the same results in every invocation (Trenova 4 takes RANDSEED -1 as the seed
// itself); another seed, other results.
TEST(TrenovaStandin, TheSeedDecidesTheResults) {
  // Each call makes a new run directory, so equal text cannot come from a file left by an earlier
  // call. The whole file is compared, and anything in it that varied between invocations would
  // fail the first check.
  auto summary = [](const std::string& seed) {
    StandinRun run;
    run.Set("RANDSEED", seed);
    EXPECT_EQ(run.Start().status, 0);
    return velmor::test::ReadBytes(run.dir / "output/run1_sum.txt");
  };
  EXPECT_EQ(summary("-1"), summary("-1"));
  EXPECT_NE(summary("-1"), summary("2"));
}

TEST(TrenovaStandin, FailsOnRequestAndWhereTrenovaStops) {
  // `status` is what the shell reports, and `outputs` tells whether anything is in the `output`
  // directory afterwards.
  struct Case {
    const char* what;
    std::string environment;
    std::string argument;
    std::string removedLine;  // a keyword whose line goes
    std::string outputDir;
    int status;
    bool outputs;
  };
  // A failure request may end in a colon and a scenario name, and then strikes that scenario
  // alone. SCENNAME is run1 here, so crash:run2 lets the run finish with status 0 while exit:run1
  // stops it.
  const std::vector<Case> cases = {
      {"crash", "TRENOVA_STANDIN_FAIL=crash", "input.dat", "", "output", 128 + 11, false},
      {"exit", "TRENOVA_STANDIN_FAIL=exit", "input.dat", "", "output", 1, false},
      {"another scenario's failure", "TRENOVA_STANDIN_FAIL=crash:run2", "input.dat", "", "output",
       0, true},
      {"this scenario's failure", "TRENOVA_STANDIN_FAIL=exit:run1", "input.dat", "", "output", 1,
       false},
      {"no RANDSEED", "", "input.dat", "RANDSEED", "output", 1, false},
      {"no output directory", "", "input.dat", "", "nowhere", 1, false},
      // Trenova on Linux takes '/' for an option and reads input.dat instead.
      {"an absolute path", "", "/elsewhere/other.dat", "", "output", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandinRun run;
    run.Set("OUTPUTDIR", c.outputDir);
    if (!c.removedLine.empty()) {
      run.lines.erase(run.lines.begin() +
                      velmor::check::test::LineOf(run.lines, c.removedLine + " "));
    }
    const CliResult result = run.Start(c.environment, c.argument);
    EXPECT_EQ(result.status, c.status) << result.out << result.err;
    // With OUTPUTDIR at nowhere this still looks into `output`, which must have stayed empty.
    EXPECT_EQ(!run.Outputs().empty(), c.outputs);
    // A run that stops with status 1 has to say something on its output; the crash, 139, is not
    // held to that.
    if (c.status == 1) {
      EXPECT_FALSE(result.out.empty());
    }
  }
}

}  // namespace

// Start waits for the program to end, so this test writes input.dat and runs its own script. The
// script polls `screen` for the parameter file line as the sign that the run has begun, counts the
// outputs, creates `go`, waits for the program and counts again. Its last exit hands on the
// program's status, not that of echo.
TEST(TrenovaStandin, WaitsOnRequestUntilItsFileIsThereAndTakesIt) {
  StandinRun run;
  run.dir.Write("input.dat", velmor::JoinLines(run.lines));
  // Started in the background; the file comes once the run has begun.
  const CliResult result =
      RunBash("cd " + ShellQuoted(run.dir.path().string()) + " && { TRENOVA_STANDIN_WAIT=go " +
              ShellQuoted(VELMOR_TRENOVA_STANDIN) +
              " > screen & pid=$!; until grep -q '^Parameter file' screen; do sleep 0.02; done; "
              "echo before $(ls output | wc -l); touch go; wait $pid; s=$?; "
              "echo after $(ls output | wc -l) $(ls go 2>/dev/null); exit $s; }");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(
      velmor::test::LfLines(result.out),
      (std::vector<std::string>{"before 0", "after " + std::to_string(run.Outputs().size())}));
  EXPECT_FALSE(run.Outputs().empty());
}
