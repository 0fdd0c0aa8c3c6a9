/*
 * Runs the sweep command against a scratch directory that already holds something in its way: a
 * held lock, a stray file, leftovers of an interrupted run, a symbolic link or an earlier sweep's
 * logs. The fixture writes a base file before each test, and most tests then compare the exit
 * status, the messages and the entries of the scratch directory, so a lock or staging directory
 * left behind shows up as an extra name. Two tests hold the lock or the staging object themselves,
 * because the state they need lasts only while a sweep is writing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "params/file_system.h"
#include "sweep/sweep_directory.h"
#include "sweep/sweep_lock.h"
#include "sweep/sweep_plan.h"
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

// Takes what follows the tab on the first line that starts with "id" and a tab, and gives an empty
// string when no line does. Searching backwards from position 0 compares the start of the line
// only.
std::string ManifestId(const fs::path& dir) {
  for (const std::string& line : LfLines(ReadBytes(CoreName(dir / "sweep.manifest")))) {
    if (line.rfind("id\t", 0) == 0) return line.substr(3);
  }
  return {};
}

// What a sweep finds in its way, and what it must leave alone.
class SweepSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test's body from running, so no test works on a base file
    // that was not written.
    ASSERT_EQ(RunCli({"set", base_, "SCENNAME=safe", "SAVESUMMARY=3", "SAVETARGMET=3"}).status, 0);
  }

  CliResult Sweep(const std::string& list, const std::string& out) {
    return RunCli({"sweep", "--out", out, base_, list});
  }

  // Must stay above the two paths, since members are initialised in order of declaration and both
  // paths are built from it.
  ScratchDir scratch_;
  std::string base_ = scratch_ / "base.dat";
  // Only a path: nothing makes this directory before a test does. The lock, staging and set-aside
  // names in the tests are this path with a suffix.
  std::string dir_ = scratch_ / "base-sweep";
};

TEST_F(SweepSafety, ASecondSweepIntoADirectoryBeingWrittenIsRefused) {
  {
    // Held by the test itself until the block ends, which puts the command in the place of the
    // second sweep.
    const velmor::sweep::SweepLock held(velmor::sweep::SweepDirectoryPath(dir_), dir_);
    const CliResult second = Sweep("BLM=1", dir_);
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(second.err, "velmor-cli: another sweep is writing '" + dir_ + "' (it holds " + dir_ +
                              ".lock): wait for it to end, or choose another --out\n");
    // The refusal has to come before the output directory is made.
    EXPECT_FALSE(fs::exists(dir_));
  }
  // The lock was released at the end of the block, so the same command now succeeds, and the
  // listing shows that no lock file stays behind.
  ASSERT_EQ(Sweep("BLM=1", dir_).status, 0);
  EXPECT_EQ(EntryNames(scratch_.path()), (std::vector<std::string>{"base-sweep", "base.dat"}));
}

// A file that appears in the directory while the sweep writes its new one is no file of the
// earlier sweep: the replacement is refused and the directory stays as it is.
TEST_F(SweepSafety, WhatAppearsInTheDirectoryMeanwhileIsKept) {
  const std::string base = CoreName(fs::canonical(base_));
  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "over an earlier sweep" : "into a new directory");
    if (earlier) {
      ASSERT_EQ(Sweep("BLM=1", dir_).status, 0);
    }
    // Kept only in the round that has an earlier sweep; the comparison further down is skipped
    // when it is empty.
    const std::optional<std::string> manifest =
        earlier ? std::optional(ReadBytes(dir_ + "/sweep.manifest")) : std::nullopt;
    {
      // Lives in a block of its own so that its destructor has run before the listing below, which
      // expects no staging directory.
      velmor::sweep::SweepStaging staging(velmor::sweep::SweepDirectoryPath(dir_));
      staging.Write("BLM-2.dat", "BLM 2\n");
      // Does nothing in the first round, where the earlier sweep's directory exists, and makes the
      // directory in the second. Either way the stray file arrives after staging began, so only a
      // check made at the replacement itself can see it.
      fs::create_directories(dir_);
      WriteBytes(dir_ + "/notes.txt", "mine");
      try {
        staging.PutInPlace(dir_, base);
        ADD_FAILURE() << "replaced";
      } catch (const velmor::sweep::SweepRefusal& refusal) {
        EXPECT_EQ(std::string(refusal.what()),
                  "'" + dir_ + "' is not empty and " +
                      (earlier ? "holds 'notes.txt', which is no file of the earlier sweep: move "
                                 "it, or choose another --out"
                               : "holds no sweep: choose another --out, or empty it"));
      }
    }
    EXPECT_EQ(ReadBytes(dir_ + "/notes.txt"), "mine");
    if (manifest) {
      EXPECT_EQ(ReadBytes(dir_ + "/sweep.manifest"), *manifest);
    }
    EXPECT_EQ(EntryNames(scratch_.path()), (std::vector<std::string>{"base-sweep", "base.dat"}));
    // The second round has to start without a directory.
    fs::remove_all(dir_);
  }
}

// What an interrupted sweep left is kept and named; only the sweep's own staging goes.
TEST_F(SweepSafety, LeftoversOfInterruptedSweepsAreKeptAndNamed) {
  // Both names carry eight hexadecimal digits after ".new-", and both must be named in the
  // warnings, not just the first one found.
  for (const char* leftover : {"base-sweep.new-0123abcd", "base-sweep.new-ffffffff"}) {
    fs::create_directories(scratch_.path() / leftover / "logs");
    WriteBytes(scratch_ / (std::string(leftover) + "/BLM-1.dat"), "BLM 1\n");
  }
  // Not a sweep's leftover of this directory.
  for (const char* other : {"base-sweep.new-0123", "other.new-0123abcd"}) {
    fs::create_directories(scratch_.path() / other);
  }
  // The name has the right form, but it is a file and not a directory; it must survive as well.
  WriteBytes(scratch_ / "base-sweep.new-89abcdef", "a file of the user's");
  const auto before = EntryNames(scratch_.path());
  const CliResult result = Sweep("BLM=1", dir_);
  ASSERT_EQ(result.status, 0) << result.err;
  for (const char* leftover : {"base-sweep.new-0123abcd", "base-sweep.new-ffffffff"}) {
    EXPECT_NE(result.err.find("velmor-cli: warning: '" + (scratch_ / leftover) +
                              "' is left from an interrupted sweep of '" + dir_ +
                              "' and is kept as it is: look into it, and remove it when "
                              "nothing in it is needed\n"),
              std::string::npos)
        << result.err;
  }
  auto after = before;
  // The new directory's name is a prefix of the leftovers' names, so it comes first in the
  // listing. Everything else must be as before, which also shows that the sweep's own staging
  // directory is gone.
  after.insert(after.begin(), "base-sweep");
  EXPECT_EQ(EntryNames(scratch_.path()), after);
}

// Killed once it had moved the earlier sweep aside (and maybe its logs into the new one): the
// next sweep puts both back first, says so, and replaces the earlier sweep as ever.
TEST_F(SweepSafety, AnEarlierSweepAnInterruptedOneMovedAsideIsPutBack) {
  for (const bool logsMoved : {false, true}) {
    SCOPED_TRACE(logsMoved ? "killed at the third rename" : "killed at the second rename");
    ASSERT_EQ(Sweep("BLM=1", dir_).status, 0);
    WriteBytes(dir_ + "/logs/run.log", "the earlier runs' log");
    // The killed sweep is acted out by hand. The order of renames is: the earlier sweep to
    // ".old-", its logs into the staging directory, the staging directory into place. Stopping
    // before the second leaves the logs in the old directory, stopping before the third leaves
    // them in staging.
    const std::string old = dir_ + ".old-0123abcd";
    const std::string staging = dir_ + ".new-89abcdef";
    fs::rename(dir_, old);
    fs::create_directory(staging);
    if (logsMoved) fs::rename(old + "/logs", staging + "/logs");

    const CliResult result = Sweep("BLM=2", dir_);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("velmor-cli: an interrupted sweep had moved the earlier sweep of '" +
                              dir_ + "' aside to '" + old + "'" +
                              (logsMoved ? ", and its logs/ into '" + staging + "'" : "") +
                              ": it is back in '" + dir_ + "'\n"),
              std::string::npos)
        << result.err;
    // Once put back, the earlier sweep is replaced in the ordinary way, so the usual message
    // appears too.
    EXPECT_NE(result.out.find("in place of the earlier sweep"), std::string::npos);
    EXPECT_EQ(ReadBytes(dir_ + "/logs/run.log"), "the earlier runs' log");
    EXPECT_FALSE(fs::exists(old));
    // Clears the staging directory for the next round; a path that is already gone is no error
    // here.
    fs::remove_all(staging);
  }
}

// The lock is never made through a link; one that a killed sweep left is taken over.
TEST_F(SweepSafety, ALinkInTheLocksPlaceIsRefusedAndALeftLockTaken) {
#ifdef _WIN32
  GTEST_SKIP() << "a symbolic link needs a privilege on Windows";
#endif
  const fs::path lock = scratch_.path() / "base-sweep.lock";
  // The link dangles. Opening the lock through it could create "elsewhere", which the listing
  // below would then show.
  fs::create_symlink("elsewhere", lock);
  const CliResult refused = Sweep("BLM=1", dir_);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "velmor-cli: '" + dir_ +
                             ".lock' is a symbolic link, not the lock of a sweep of '" + dir_ +
                             "': remove it, or choose another --out\n");
  EXPECT_EQ(EntryNames(scratch_.path()), (std::vector<std::string>{"base-sweep.lock", "base.dat"}));

  fs::remove(lock);
  // An ordinary file that no process holds stands for the lock of a killed sweep. Its mere
  // presence must not block the next sweep, which also removes it at the end.
  WriteBytes(CoreName(lock), "");
  ASSERT_EQ(Sweep("BLM=1", dir_).status, 0);
  EXPECT_EQ(EntryNames(scratch_.path()), (std::vector<std::string>{"base-sweep", "base.dat"}));
}

TEST_F(SweepSafety, AnOutThatIsASymbolicLinkWritesIntoItsTarget) {
#ifdef _WIN32
  GTEST_SKIP() << "a symbolic link needs a privilege on Windows";
#endif
  fs::create_directory(scratch_.path() / "target");
  fs::create_directory_symlink("target", scratch_.path() / "link");
  const std::string link = scratch_ / "link";
  // The second sweep has to replace the first through the link: the target then holds BLM-2.dat
  // and no BLM-1.dat, while the link itself is still a link.
  for (const char* list : {"BLM=1", "BLM=2"}) {
    const CliResult result = Sweep(list, link);
    ASSERT_EQ(result.status, 0) << result.err;
  }
  EXPECT_TRUE(fs::is_symlink(scratch_.path() / "link"));
  EXPECT_EQ(EntryNames(scratch_.path() / "target"),
            (std::vector<std::string>{"BLM-2.dat", "jobs.txt", "logs", "sweep.manifest",
                                      "sweep.sbatch", "sweep.tsv"}));
  EXPECT_EQ(EntryNames(scratch_.path()), (std::vector<std::string>{"base.dat", "link", "target"}));
}

// The runs' logs belong to the sweep: a new sweep keeps them, and its own carry a new id.
TEST_F(SweepSafety, ASecondSweepKeepsTheLogsOfTheFirst) {
  ASSERT_EQ(Sweep("BLM=1", dir_).status, 0);
  const std::string first = ManifestId(dir_);
  WriteBytes(dir_ + "/logs/" + first + "_BLM-1.log", "screen output");
  // This name carries no sweep id, so keeping logs cannot depend on finding the id in the name.
  WriteBytes(dir_ + "/logs/slurm-7_1.out", "Slurm's");
  ASSERT_EQ(Sweep("BLM=1", dir_).status, 0);
  const std::string second = ManifestId(dir_);
  // Base and list are the same both times, so the id cannot be derived from them alone.
  EXPECT_NE(second, first);
  EXPECT_EQ(second.size(), 4u);
  EXPECT_EQ(second.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
  EXPECT_EQ(ReadBytes(dir_ + "/logs/" + first + "_BLM-1.log"), "screen output");
  EXPECT_EQ(ReadBytes(dir_ + "/logs/slurm-7_1.out"), "Slurm's");
  // The new jobs log under the new id, so running them does not overwrite the first sweep's log of
  // the same setting.
  EXPECT_NE(ReadBytes(dir_ + "/jobs.txt").find("/logs/" + second + "_BLM-1.log"),
            std::string::npos);
}

}  // namespace
