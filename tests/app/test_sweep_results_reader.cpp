// The Sweep Results window's reader: a sweep read again reads its files only when one of its
// folders changed since the read before, and a file's sweeps are listed off the window's thread.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <thread>

#include "editor/results/sweep_results_reader.h"
#include "tests/support/blm_sweep.h"
#include "tests/support/scratch_files.h"

namespace velmor::test {
namespace {

constexpr int kPatience = 30000;

TEST(SweepResultsReaderPolls, ReadAgainOnlyWhenAFileOfTheSweepChanged) {
  ScratchDir scratch;
  const BlmSweep sweep = MakeBlmSweep(scratch.path().string(), {"1", "10"});
  WriteRunSummary(sweep, 0, 1000, 700);
  std::atomic<int> reads = 0;
  std::atomic<bool> offTheWindowsThread = true;
  const std::thread::id windows = std::this_thread::get_id();
  SweepResultsReader reader([&](const QString& dir) {
    ++reads;
    if (std::this_thread::get_id() == windows) offTheWindowsThread = false;
    return ReadSweepView(dir);
  });
  QSignalSpy finished(&reader, &SweepResultsReader::finished);
  QSignalSpy unchanged(&reader, &SweepResultsReader::unchanged);
  const QString dir = QString::fromStdString(sweep.sweep);
  const auto poll = [&] {
    const auto before = finished.count() + unchanged.count();
    reader.read(dir);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return finished.count() + unchanged.count() > before; }, kPatience));
  };
  // The first read finds the folders, the second stamps them, the rest find them as they were.
  for (int i = 0; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(poll());
  EXPECT_LE(reads, 2);
  EXPECT_EQ(unchanged.count(), 4 - reads);
  const int before = reads;

  WriteRunSummary(sweep, 1, 1100, 300);
  ASSERT_NO_FATAL_FAILURE(poll());
  EXPECT_EQ(reads, before + 1);
  EXPECT_EQ(finished.last().at(1).value<SweepResultsView>().runsWithResults, 2u);
  EXPECT_TRUE(offTheWindowsThread);

  QSignalSpy listed(&reader, &SweepResultsReader::listed);
  reader.list(QString::fromStdString(sweep.directory + "/input.dat"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return listed.count() == 1; }, kPatience));
  const auto sweeps = listed.front().at(1).value<std::vector<ListedSweep>>();
  ASSERT_EQ(sweeps.size(), 1u);
  EXPECT_EQ(sweeps[0].dir, dir);
  EXPECT_TRUE(sweeps[0].damage.isEmpty());
}

}  // namespace
}  // namespace velmor::test
