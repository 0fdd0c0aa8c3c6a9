/*
 * Runs the sweep command on parameter files in a scratch directory and checks the table, messages
 * and scripts it leaves. The SweepRuns fixture supplies the paths and two helpers: Base writes the
 * parameter file, which must exist before Sweep expands it. SweepJobLines builds on it, off
 * Windows, by sweeping in SetUp with a small bash script as the program, so its tests can execute
 * the generated job files and read back logs and statuses. Expected texts are mostly compared
 * whole, so a change of wording in the command shows up here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "params/file_system.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"
#include "tests/support/text_lines.h"

namespace fs = std::filesystem;

namespace {

using velmor::file_system::CoreName;
using velmor::test::EntryNames;
using velmor::test::LfLines;
using velmor::test::ReadBytes;
using velmor::test::ScratchDir;
using velmor::test::WriteBytes;

// A column of sweep.tsv, below its header.
std::vector<std::string> TableColumn(const std::string& dir, std::size_t column) {
  std::vector<std::string> values;
  const std::vector<std::string> lines = LfLines(ReadBytes(dir + "/sweep.tsv"));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::size_t begin = 0;
    // Each pass moves begin just past one tab, so column 2 of "f\tr\t1\t41" starts at "1". The row
    // must have that many tabs.
    for (std::size_t c = 0; c < column; ++c) begin = lines[i].find('\t', begin) + 1;
    // For the last column find returns npos, and substr cuts the oversized count at the end of the
    // line.
    values.push_back(lines[i].substr(begin, lines[i].find('\t', begin) - begin));
  }
  return values;
}

// Member order matters: base_ and dir_ are initialised from scratch_, so it must be declared
// before them.
class SweepRuns : public ::testing::Test {
 protected:
  void Base(const std::vector<std::string>& assignments) {
    std::vector<std::string> args{"set", base_, "SCENNAME=r", "NUMREPS=2"};
    args.insert(args.end(), assignments.begin(), assignments.end());
    // A fatal assertion returns only from this helper, not from the calling test, and needs a void
    // function.
    ASSERT_EQ(RunCli(args).status, 0);
  }
  // Returns the result unchecked, because some tests expect a refusal or warnings.
  CliResult Sweep(const std::vector<std::string>& words) {
    std::vector<std::string> args{"sweep"};
    args.insert(args.end(), words.begin(), words.end());
    return RunCli(args);
  }

  ScratchDir scratch_;
  std::string base_ = scratch_ / "base.dat";
  // Where a sweep of base.dat lands when no --out is given.
  std::string dir_ = scratch_ / "base-sweep";
};

TEST_F(SweepRuns, ReplicatesTakeTheSameSeedsInEverySetting) {
  struct Case {
    std::string seed;
    std::vector<std::string> seeds;  // of one setting
  };
  // A base seed of -1 or 0 makes the replicates count from 1, while a positive one is itself the
  // first seed. All three cases sweep into the same directory, so a later sweep must replace the
  // table of the one before.
  for (const Case& c :
       {Case{"-1", {"1", "2", "3"}}, Case{"0", {"1", "2", "3"}}, Case{"41", {"41", "42", "43"}}}) {
    SCOPED_TRACE(c.seed);
    Base({"RANDSEED=" + c.seed, "SAVESUMMARY=3", "SAVETARGMET=3"});
    const CliResult result = Sweep({"--replicates", "3", base_, "BLM=1,2"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(LfLines(ReadBytes(dir_ + "/sweep.tsv"))[0], "file\tscenname\tBLM\tRANDSEED");
    // Two BLM settings with three replicates each give six rows, the seeds running through once
    // per setting.
    std::vector<std::string> expected = c.seeds;
    expected.insert(expected.end(), c.seeds.begin(), c.seeds.end());
    EXPECT_EQ(TableColumn(dir_, 3), expected);
    // Rows 0 to 2 belong to BLM 1 and rows 3 to 5 to BLM 2, so row 4 is BLM 2 with the second
    // seed.
    EXPECT_EQ(TableColumn(dir_, 0)[4], "base-sweep/BLM-2_RANDSEED-" + c.seeds[1] + ".dat");
    const CliResult show = RunCli({"show", dir_ + "/BLM-2_RANDSEED-" + c.seeds[1] + ".dat"});
    EXPECT_NE(show.out.find("iseed=" + c.seeds[1] + "\n"), std::string::npos);
  }
}

TEST_F(SweepRuns, ReplicatesAreUsageErrorsWhereTheyCannotBe) {
  // The largest 32-bit signed seed: one replicate would still fit, but a second would need
  // 2147483648.
  Base({"RANDSEED=2147483647"});
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--replicates", "2", base_, "BLM=1", "RANDSEED=1,2"},
       "RANDSEED is swept by --replicates: give one or the other"},
      {{"--replicates", "0", base_, "BLM=1"},
       "--replicates takes a number of runs from 1 to 1000000"},
      {{"--replicates", "x", base_, "BLM=1"},
       "--replicates takes a number of runs from 1 to 1000000"},
      {{"--replicates", "2", base_, "BLM=1"}, "--replicates 2 takes RANDSEED beyond 2147483647"},
      {{"--sbatch-option", "time=1", base_, "BLM=1"},
       "--sbatch-option takes one option of sbatch, such as --time=02:00:00, not 'time=1'"},
  };
  for (const auto& [args, message] : cases) {
    const CliResult result = Sweep(args);
    EXPECT_EQ(result.status, 2) << message;
    // rfind from position 0 is a prefix test, so further text may follow the message.
    EXPECT_EQ(result.err.rfind("velmor-cli: " + message + "\n", 0), 0u) << result.err;
    // A refused sweep must stop before it creates its directory.
    EXPECT_FALSE(fs::exists(dir_));
  }
}

TEST_F(SweepRuns, ABaseThatLeavesNothingToCompareIsNamed) {
  Base({"SAVESUMMARY=0", "SAVETARGMET=0"});
  // The swept SAVESUMMARY overrides the base's 0 in one run of two, so its warning carries a
  // count. SAVETARGMET isn't swept and stays 0 throughout, so its warning has none.
  const CliResult result = Sweep({base_, "BLM=1", "SAVESUMMARY=0,3"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err,
            "velmor-cli: warning: SAVESUMMARY is 0 in 1 of 2 runs: those runs write no summary, "
            "so results has nothing of theirs to compare\n"
            "velmor-cli: warning: SAVETARGMET is 0: those runs write no target files, so results "
            "--features has none of theirs\n");
}

// check takes a sweep file's run directory from its manifest; --run-dir overrides.
TEST_F(SweepRuns, CheckRunsASweepsFileWhereTheSweepRuns) {
  // The run directory and the input's own directory differ, so the answer shows which of them
  // check picked.
  fs::create_directories(scratch_.path() / "project/inputs");
  const std::string base = scratch_ / "project/inputs/input.dat";
  ASSERT_EQ(RunCli({"set", base, "SCENNAME=p"}).status, 0);
  ASSERT_EQ(Sweep({"--run-dir", scratch_ / "project", base, "BLM=1"}).status, 0);
  const std::string file = scratch_ / "project/inputs/input-sweep/BLM-1.dat";
  const auto runDir = [&](const std::vector<std::string>& options) {
    std::vector<std::string> args{"check", "--json"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(file);
    // Output that isn't JSON, or lacks a run_dir string, makes this throw, which fails the test.
    return nlohmann::json::parse(RunCli(args).out)["run_dir"].get<std::string>();
  };
  // The directory from the manifest comes back in canonical form, whereas one given by option
  // comes back as typed.
  EXPECT_EQ(runDir({}), CoreName(fs::canonical(scratch_.path() / "project")));
  EXPECT_EQ(runDir({"--run-dir", scratch_ / "project/inputs"}), scratch_ / "project/inputs");
}

// jobs.txt and sweep.sbatch are bash, for GNU parallel and Slurm; Windows has no bash.
#ifndef _WIN32

// A stand-in for Trenova that prints what it runs and ends as its run's BLM says: BLM 2 exits
// 3, BLM 3 is killed by SIGSEGV.
const char* const kStandIn =
    "#!/bin/bash\n"
    "echo \"ran $1 with $OMP_NUM_THREADS\"\n"
    "case $1 in *BLM-2.dat) exit 3 ;; *BLM-3.dat) kill -SEGV $$ ;; esac\n";

class SweepJobLines : public SweepRuns {
 protected:
  void SetUp() override {
    WriteBytes(standIn_, kStandIn);
    // The script must be executable to be run by path; add keeps the permissions it already has.
    fs::permissions(standIn_, fs::perms::owner_all, fs::perm_options::add);
    Base({"SAVESUMMARY=3", "SAVETARGMET=3"});
    const CliResult sweep = Sweep({"--trenova", standIn_, "--sbatch-option", "--time=02:00:00",
                                   "--sbatch-option", "--mem=4G", base_, "BLM=1,2,3"});
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    for (const std::string& line : LfLines(ReadBytes(dir_ + "/sweep.manifest"))) {
      // Log names begin with the sweep's id, so it is read from the manifest, past the three
      // characters of "id\t".
      if (line.rfind("id\t", 0) == 0) id_ = line.substr(3);
    }
  }
  std::string Log(const std::string& tag, const char* suffix) {
    return ReadBytes(dir_ + "/logs/" + id_ + "_" + tag + suffix);
  }

  std::string standIn_ = scratch_ / "trenova";
  std::string id_;
};

TEST_F(SweepJobLines, EachRunLeavesItsScreenOutputAndHowItEnded) {
  // One line after the other, as a shell runs the file: a failed run stops none.
  const CliResult all = RunBash("unset TRENOVA; cd / && bash " + ShellQuoted(dir_ + "/jobs.txt"));
  // Bash reports death by a signal as 128 plus its number, here 139 for SIGSEGV.
  EXPECT_EQ(all.status, 128 + 11);  // the last line's
  // The shell started in /, so the relative path shows that the job line changes to the run
  // directory itself.
  EXPECT_EQ(Log("BLM-1", ".log"), "ran base-sweep/BLM-1.dat with 1\n");
  EXPECT_EQ(Log("BLM-1", ".status"), "exit 0\n");
  EXPECT_EQ(Log("BLM-2", ".status"), "exit 3\n");
  EXPECT_EQ(Log("BLM-3", ".status"), "signal 11\n");

  const CliResult results = RunCli({"results", dir_});
  EXPECT_EQ(results.status, 1);
  // The message joins the recorded status with what the run printed.
  EXPECT_NE(results.err.find(dir_ + "/BLM-2.dat: its run ended with exit 3: ran "
                                    "base-sweep/BLM-2.dat with 1\n"),
            std::string::npos)
      << results.err;
}

// Whatever the program's path holds, the job line and the Slurm task run that program.
TEST_F(SweepJobLines, AnyProgramPathRunsAsGiven) {
  // Characters that bash would expand, split on or end a quotation at if the path were not quoted
  // properly.
  const std::string odd = scratch_ / "a } b ${x} $(c) \"q\" 'q' `d` \\";
  fs::create_directory(odd);
  // copy_file carries the permissions over, so the copy is executable too.
  fs::copy_file(standIn_, odd + "/trenova");
  const std::string out = scratch_ / "odd-sweep";
  ASSERT_EQ(Sweep({"--out", out, "--trenova", odd + "/trenova", base_, "BLM=1"}).status, 0);
  const CliResult line = RunBash("unset TRENOVA; cd / && bash " + ShellQuoted(out + "/jobs.txt"));
  EXPECT_EQ(line.status, 0) << line.err;
  const CliResult task = RunBash("unset TRENOVA; cd / && SLURM_ARRAY_TASK_ID=1 bash " +
                                 ShellQuoted(out + "/sweep.sbatch"));
  EXPECT_EQ(task.status, 0) << task.err;
  // The job line and the Slurm task write the same log name, and the second run replaces the
  // first's text, so one log with one line remains. The count also keeps the loop from passing
  // when it finds no log.
  std::size_t logs = 0;
  for (const std::string& name : EntryNames(out + "/logs")) {
    if (!name.ends_with(".log") || name.rfind("slurm-", 0) == 0) continue;
    EXPECT_EQ(ReadBytes(out + "/logs/" + name), "ran odd-sweep/BLM-1.dat with 1\n");
    ++logs;
  }
  EXPECT_EQ(logs, 1u);
}

TEST_F(SweepJobLines, TheSlurmTaskTakesItsOffsetAndProgramAsArguments) {
  const std::string sbatch = ReadBytes(dir_ + "/sweep.sbatch");
  for (const std::string& line :
       {"#SBATCH --output=" + dir_ + "/logs/slurm-%A_%a.out\n",
        std::string("#SBATCH --time=02:00:00\n"), std::string("#SBATCH --mem=4G\n")}) {
    EXPECT_NE(sbatch.find(line), std::string::npos) << line;
  }
  const std::string script = ShellQuoted(dir_ + "/sweep.sbatch");
  // Without the submitter's environment (sbatch --export=NONE) the arguments still reach it.
  const CliResult task = RunBash("cd / && env -i PATH=\"$PATH\" SLURM_ARRAY_TASK_ID=1 bash " +
                                 script + " 2 " + ShellQuoted(standIn_));
  EXPECT_EQ(task.status, 128 + 11) << task.err;
  EXPECT_EQ(Log("BLM-3", ".log"), "ran base-sweep/BLM-3.dat with 1\n");

  // jobs.txt changed after the sweep: a line that is empty is no run.
  WriteBytes(dir_ + "/jobs.txt", "\n\n\n");
  const CliResult empty = RunBash("cd / && SLURM_ARRAY_TASK_ID=2 bash " + script);
  EXPECT_EQ(empty.status, 2);
  EXPECT_EQ(empty.err, "sweep.sbatch: line 2 of " + dir_ +
                           "/jobs.txt is empty or missing: it changed after the sweep\n");
}

#endif

}  // namespace
