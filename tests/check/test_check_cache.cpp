// What repeated checks keep between them: a read of the input files shared by the runs that
// need it, ended by the first run that needs other content, and the last probe of the
// directories.
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "check/check_cache.h"
#include "check/check_job.h"
#include "check/parameter_file_check.h"
#include "tests/support/run_directory.h"

namespace velmor::test {
namespace {

using check::test::RunDirectory;
using check::test::ValidSet;
using check::test::WrittenLines;

// Takes the same way to a plan as a real check: the set is written out as lines, the lines are
// checked, and the plan is made from the values found there and the run directory.
check::InputPlan PlanOf(const RunDirectory& run, const TRunParameters& set) {
  const std::vector<std::string> lines = WrittenLines(set);
  const check::ParameterFileResult result =
      check::CheckParameterFile(set, lines, FileStyle::Freeform, "input.dat");
  return check::PlanInputs(result.values, "input.dat", run.path());
}

// Holds the first file opened until released, and counts the openings.
class Hold {
 public:
  void Open() {
    std::unique_lock lock(mutex_);
    // Later openings are counted and pass at once, so after the release the reader runs through
    // its remaining files unhindered.
    if (++opened_ > 1) return;
    changed_.notify_all();
    // The wait gives up the mutex, which lets AwaitHeld, Release and Opened in while the reader is
    // held. The predicate is tested first, so a release that came earlier is not missed.
    changed_.wait(lock, [this] { return released_; });
  }
  void AwaitHeld() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return opened_ > 0; });
  }
  void Release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  int Opened() {
    const std::lock_guard lock(mutex_);
    return opened_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int opened_ = 0;
  bool released_ = false;
};

// One thread opens the files one after another, so while the first is held no second one is
// counted. The control keeps a reference to the hold, which must outlive the check.
check::CheckControl Counted(Hold& hold) {
  check::CheckControl control;
  control.threads = 1;
  control.beforeOpen = [&hold](const std::filesystem::path&) { hold.Open(); };
  return control;
}

TEST(CheckCache, ARunWaitsForTheReadOfTheSameFilesAndAnotherReadsNothingAgain) {
  const RunDirectory run;
  run.Write("input/pu.dat", "id,cost,status\n1,10,0\nx,1,0\n");
  const check::InputPlan plan = PlanOf(run, ValidSet());
  check::CheckCache cache;
  Hold hold;
  check::InputFilesResult first;
  // The results, the hold and the cache are declared before the threads that use them. A jthread
  // joins when it is destroyed, so a failed assertion cannot leave a thread writing to a dead
  // object.
  std::jthread reader([&] { first = cache.InputFiles(plan, Counted(hold)); });
  hold.AwaitHeld();

  check::InputFilesResult second;
  std::jthread waiter([&] { second = cache.InputFiles(plan, Counted(hold)); });
  // The waiter may or may not have reached the cache by now. It either joins the running read or
  // finds the finished one, and the count of openings is the same.
  hold.Release();
  reader.join();
  waiter.join();
  EXPECT_FALSE(first.cancelled);
  EXPECT_FALSE(second.cancelled);
  ASSERT_EQ(first.byFile.size(), plan.files.size());
  // The planning unit file comes first in the plan, and its record "x,1,0" has an id that is no
  // number.
  EXPECT_FALSE(first.byFile[0].empty()) << "the record that does not read";
  EXPECT_EQ(second.byFile.size(), first.byFile.size());
  EXPECT_EQ(second.byFile[0].size(), first.byFile[0].size());
  const int opened = hold.Opened();
  EXPECT_EQ(opened, static_cast<int>(plan.files.size())) << "one read for both";

  const check::InputFilesResult third = cache.InputFiles(plan, Counted(hold));
  EXPECT_EQ(hold.Opened(), opened) << "the files are as they were: nothing is read";
  EXPECT_EQ(third.byFile[0].size(), first.byFile[0].size());

  // The new content reads without a finding, so the empty result below shows that the old findings
  // were dropped along with the old read.
  run.Write("input/pu.dat", "id,cost,status\n1,10,0\n2,10,0\n3,12.5,0\n4,8,0\n5,10,2\n6,10,0\n");
  const check::InputFilesResult fourth = cache.InputFiles(plan, Counted(hold));
  EXPECT_GT(hold.Opened(), opened) << "a changed file is read again";
  EXPECT_TRUE(fourth.byFile[0].empty());
}

TEST(CheckCache, ARunThatNeedsOtherFilesEndsTheReadAndAStoppedRunStopsWaiting) {
  const RunDirectory run;
  run.Write("input/other.dat", "id,cost,status\n1,10,0\n");
  const check::InputPlan plan = PlanOf(run, ValidSet());
  TRunParameters otherSet = ValidSet();
  otherSet.puname = "other.dat";
  const check::InputPlan other = PlanOf(run, otherSet);
  check::CheckCache cache;
  Hold hold;
  check::InputFilesResult first;
  std::jthread reader([&] { first = cache.InputFiles(plan, Counted(hold)); });
  // Without this wait the other runs could arrive before the first read has begun, and there would
  // be nothing to wait for or to end.
  hold.AwaitHeld();

  // One that waits for the held read, until it is stopped.
  std::stop_source stop;
  check::InputFilesResult waited;
  std::jthread waiter([&] {
    check::CheckControl control;
    control.stop = stop.get_token();
    waited = cache.InputFiles(plan, control);
  });
  // A stop token stays stopped once asked, so it makes no difference whether the waiter is already
  // waiting. The reader has a control of its own and remains held.
  stop.request_stop();
  waiter.join();
  EXPECT_TRUE(waited.cancelled);

  // The first read is still held in its hook here, so this call must return without waiting for
  // that thread to finish. If it did wait, the test would hang, as the release comes after it.
  const check::InputFilesResult otherResult = cache.InputFiles(other, {});
  EXPECT_FALSE(otherResult.cancelled);
  hold.Release();
  reader.join();
  EXPECT_TRUE(first.cancelled) << "no run needs it any more";
  // With one thread, a count of 1 means that the read noticed its end before it opened the second
  // file.
  EXPECT_EQ(hold.Opened(), 1) << "it stopped after the file it was held on";
}

TEST(CheckCache, TheDirectoriesAreProbedAgainOnlyWhenAskedOrWhenTheyAreOthers) {
  const RunDirectory run;
  const check::InputPlan plan = PlanOf(run, ValidSet());
  check::CheckCache cache;
  EXPECT_TRUE(cache.Directories(plan, true).empty());
  // The directory goes after a probe that found nothing wrong, so an empty answer to the next call
  // can only be the remembered one.
  std::filesystem::remove_all(run.path() / "output");
  EXPECT_TRUE(cache.Directories(plan, false).empty()) << "the last probe of the same paths";
  const std::vector<check::Finding> probed = cache.Directories(plan, true);
  ASSERT_EQ(probed.size(), 1u);
  EXPECT_EQ(probed[0].keyword, "OUTPUTDIR");

  // The last probe, named with this run's lines.
  TRunParameters moved = ValidSet();
  moved.savename = "renamed";
  std::vector<std::string> lines = WrittenLines(moved);
  // The extra line moves the keywords down by one, so a kept finding must get its line from the
  // new plan: if OUTPUTDIR was on line n, it is now on n + 1. The file name follows the new plan
  // too, while the message stays.
  lines.insert(lines.begin(), "a note");
  const check::ParameterFileResult result =
      check::CheckParameterFile(moved, lines, FileStyle::Freeform, "other.dat");
  const check::InputPlan shifted = check::PlanInputs(result.values, "other.dat", run.path());
  const std::vector<check::Finding> kept = cache.Directories(shifted, false);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].file, "other.dat");
  EXPECT_EQ(kept[0].line, *probed[0].line + 1);
  EXPECT_EQ(kept[0].message, probed[0].message);

  // This directory does not exist. Its finding appears although no new probe was asked for,
  // because the remembered answer belongs to other paths.
  moved.outdir = "output2";
  const check::InputPlan elsewhere = PlanOf(run, moved);
  const std::vector<check::Finding> other = cache.Directories(elsewhere, false);
  ASSERT_EQ(other.size(), 1u);
  EXPECT_NE(other[0].message, probed[0].message) << "other directories are probed";
}

TEST(CheckJob, NamesTheKeywordEachFindingConcernsAndCountsAParameterFileThatCannotBeRead) {
  const RunDirectory run;
  // The status of unit 6 is no number, which gives the one finding. It carries two names: the
  // column at fault and the parameter that leads to the file.
  run.Write("input/pu.dat", "id,cost,status\n1,10,0\n2,1,0\n3,1,0\n4,1,0\n5,1,0\n6,1,x\n");
  check::CheckCache cache;
  check::CheckJob job;
  job.request.params = ValidSet();
  job.request.lines = WrittenLines(ValidSet());
  job.request.parameterFile = "input.dat";
  job.request.runDir = run.path();
  const check::CheckReport report = check::RunCheckJob(job, cache, {});
  ASSERT_EQ(report.findings.size(), 1u);
  EXPECT_EQ(report.findings[0].keyword, "status") << "the column";
  EXPECT_EQ(report.findings[0].concerns, "PUNAME") << "the keyword that names the file";

  // The lines in the job are still good, so the error comes from the named disk file that cannot
  // be read. It must reach the tally as well as the list.
  job.diskFile = run / "nowhere.dat";
  const check::CheckReport unread = check::RunCheckJob(job, cache, {});
  ASSERT_EQ(unread.findings.size(), 1u);
  EXPECT_EQ(unread.findings[0].severity, check::Severity::Error);
  EXPECT_EQ(unread.tally.errors, 1u);
}

}  // namespace
}  // namespace velmor::test
